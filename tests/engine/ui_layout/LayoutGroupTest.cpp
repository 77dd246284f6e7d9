/*
 * Checks where layout groups, fitters and the layout protocol put and size rectangles, mostly with
 * tables of cases. A test builds a canvas with a group, adds children whose wishes are set on a
 * LayoutElement, steps the engine so that the layout runs, and compares the result in the group's
 * own coordinates. Tests that loop over cases destroy the canvas and step again before the next
 * one, since each case builds a new canvas. The last test also counts rebuilds, to show that a
 * layout runs when something changed and rests otherwise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;
using namespace engine::ui;

// A child's rectangle in its group: left and top edges measured from the
// group's top-left corner (y down), and its size.
struct Box {
    float x, y, w, h;
};

// Works for direct children only, since localPosition is relative to the parent. Edges are scaled
// but the returned size is not. A child 10 high at scale 0.5, with its centre 5 below the group's
// top, has its upper edge at 2.5 and still reports a height of 10.
Box BoxIn(const RectTransform& group, const RectTransform& child) {
    const Rect g = group.rect();
    const Rect c = child.rect();
    const Vector3 p = child.localPosition();
    const Vector3 s = child.localScale();
    return Box{p.x + c.xMin() * s.x - g.xMin(), g.yMax() - (p.y + c.yMax() * s.y), c.width, c.height};
}

// Sizes of a child as its LayoutElement gives them; -1 leaves one unset.
struct ChildSetup {
    float minW = -1, prefW = -1, flexW = -1, minH = -1, prefH = -1, flexH = -1;
    // The size the child keeps when the group does not control it. A group that does control it
    // replaces this.
    Vector2 sizeDelta = Vector2(100, 100);
    bool ignore = false;
    float scale = 1;
};

// The defaults describe a row that controls and expands its children both ways. The cases name
// their fields with designated initializers, which must follow the order of declaration here.
struct GroupCase {
    std::string name;
    bool vertical = false;
    RectOffset padding{};
    float spacing = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool controlW = true, controlH = true, expandW = true, expandH = true, scaleW = false, reverse = false;
    std::vector<ChildSetup> children;
    std::vector<Box> expected;  // per child; the ignored ones are not checked
};

class LayoutTest : public uitest::UiTest {
protected:
    // Makes a new canvas on each call and points canvas_ at it, so a loop has to destroy the old
    // one first. Both anchors sit at the parent's centre, so `size` is the actual size and does
    // not depend on the canvas.
    RectTransform* Group(Vector2 size) {
        canvas_ = MakeCanvas();
        return MakeRect("Group", canvas_->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    }
    // Adds a LayoutElement even when nothing is set on it; the values of -1 then count as absent.
    // The index serves only to name the object.
    static RectTransform* Child(RectTransform* parent, const ChildSetup& setup, int i) {
        RectTransform* rt = MakeRect("Child" + std::to_string(i), parent->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {0.5f, 0.5f}, {0, 0}, setup.sizeDelta);
        rt->SetLocalScale(Vector3(setup.scale, setup.scale, 1));
        auto* e = rt->gameObject()->AddComponent<LayoutElement>();
        e->SetMinWidth(setup.minW);
        e->SetPreferredWidth(setup.prefW);
        e->SetFlexibleWidth(setup.flexW);
        e->SetMinHeight(setup.minH);
        e->SetPreferredHeight(setup.prefH);
        e->SetFlexibleHeight(setup.flexH);
        e->SetIgnoreLayout(setup.ignore);
        return rt;
    }
    // The canvas of the latest Group call, kept so that a test can destroy it or add to it.
    Canvas* canvas_ = nullptr;
};

// Each edge is checked on its own, so a failure names the child and the side that is off.
void ExpectBox(const Box& got, const Box& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what << " x";
    EXPECT_NEAR(got.y, want.y, 0.01f) << what << " y";
    EXPECT_NEAR(got.w, want.w, 0.01f) << what << " width";
    EXPECT_NEAR(got.h, want.h, 0.01f) << what << " height";
}

// Row and column groups in a 300 x 200 rectangle place their children where
// the usual algorithm does: minimum sizes first, then preferred, then the
// surplus by flexible size; alignment only when nothing is flexible.
TEST_F(LayoutTest, RowAndColumnGroupsMatchTheUsualAlgorithm) {
    // Sets preferred sizes only, for groups that control their children.
    auto pref = [](float w, float h) {
        ChildSetup c;
        c.prefW = w;
        c.prefH = h;
        return c;
    };
    // Sets the child's own size only, for cases in which the group does not control it.
    auto sized = [](float w, float h) {
        ChildSetup c;
        c.sizeDelta = Vector2(w, h);
        return c;
    };
    // Together they prefer 100 of the 300 units. The surplus of 200 is shared 1 to 3, so the
    // widths become 50 + 50 = 100 and 50 + 150 = 200.
    ChildSetup flex1 = pref(50, 10), flex3 = pref(50, 10);
    flex1.flexW = 1;
    flex3.flexW = 3;
    // Two of these need at least 200 and prefer 400. The 300 available is halfway between, so each
    // gets 150.
    ChildSetup squeezed;
    squeezed.minW = 100;
    squeezed.prefW = 200;
    // Two of these need 400 in a row of 300. Neither shrinks below its minimum, so the second
    // starts at 200 and runs past the edge.
    ChildSetup wide;
    wide.minW = 200;
    ChildSetup ignored = pref(10, 10);
    ignored.ignore = true;
    // Counts as 50 wide when the group honours the scale, so the next child starts at 50, although
    // its own rectangle stays 100 wide.
    ChildSetup half = pref(100, 10);
    half.scale = 0.5f;
    // The order is left, right, top, bottom. In the centred case this leaves 300 - 30 = 270
    // across, the content takes 50 + 10 + 80 = 140, and half of the spare 130 plus the left 10
    // puts the first child at 75.
    const RectOffset pad{10, 20, 5, 15};

    // In the case with expanded cells, the children's 40 and 70 leave 190, so each cell gains 95
    // and they become 135 and 165 wide. Each child is centred in its cell: (135 - 40) / 2 = 47.5,
    // and 135 + (165 - 70) / 2 = 182.5. The column starts below its top padding of 12, and its
    // second child follows at 12 + 30 + 8 = 50.
    std::vector<GroupCase> cases = {
        {.name = "defaults share the row",
         .children = {{}, {}, {}},
         .expected = {{0, 0, 100, 200}, {100, 0, 100, 200}, {200, 0, 100, 200}}},
        {.name = "preferred sizes with padding and spacing",
         .padding = pad,
         .spacing = 10,
         .expandW = false,
         .expandH = false,
         .children = {pref(50, 30), pref(80, 40)},
         .expected = {{10, 5, 50, 30}, {70, 5, 80, 40}}},
        {.name = "centred in the spare room",
         .padding = pad,
         .spacing = 10,
         .alignment = TextAnchor::MiddleCenter,
         .expandW = false,
         .expandH = false,
         .children = {pref(50, 30), pref(80, 40)},
         .expected = {{75, 80, 50, 30}, {135, 75, 80, 40}}},
        {.name = "surplus by flexible size",
         .expandW = false,
         .expandH = false,
         .children = {flex1, flex3},
         .expected = {{0, 0, 100, 10}, {100, 0, 200, 10}}},
        {.name = "between minimum and preferred",
         .expandW = false,
         .children = {squeezed, squeezed},
         .expected = {{0, 0, 150, 200}, {150, 0, 150, 200}}},
        {.name = "below the minimum overflows",
         .expandW = false,
         .children = {wide, wide},
         .expected = {{0, 0, 200, 200}, {200, 0, 200, 200}}},
        {.name = "own sizes, aligned lower right",
         .alignment = TextAnchor::LowerRight,
         .controlW = false,
         .controlH = false,
         .expandW = false,
         .expandH = false,
         .children = {sized(40, 60), sized(70, 20)},
         .expected = {{190, 140, 40, 60}, {230, 180, 70, 20}}},
        {.name = "own sizes in expanded cells",
         .alignment = TextAnchor::MiddleCenter,
         .controlW = false,
         .controlH = false,
         .expandH = false,
         .children = {sized(40, 60), sized(70, 20)},
         .expected = {{47.5f, 70, 40, 60}, {182.5f, 90, 70, 20}}},
        {.name = "an ignored child takes no room",
         .children = {{}, ignored, {}},
         .expected = {{0, 0, 150, 200}, {}, {150, 0, 150, 200}}},
        {.name = "reversed",
         .expandW = false,
         .expandH = false,
         .reverse = true,
         .children = {pref(50, 10), pref(80, 10)},
         .expected = {{80, 0, 50, 10}, {0, 0, 80, 10}}},
        {.name = "scaled children count at their scale",
         .expandW = false,
         .expandH = false,
         .scaleW = true,
         .children = {half, pref(80, 10)},
         .expected = {{0, 2.5f, 100, 10}, {50, 0, 80, 10}}},
        {.name = "a column",
         .vertical = true,
         .padding = {0, 0, 12, 0},
         .spacing = 8,
         .expandH = false,
         .children = {pref(50, 30), pref(50, 50)},
         .expected = {{0, 12, 300, 30}, {0, 50, 300, 50}}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = Group(Vector2(300, 200));
        // The two branches have different types, so one is cast to the shared base to give the
        // conditional a common type. The settings below exist on that base.
        HorizontalOrVerticalLayoutGroup* g = c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                                                              group->gameObject()->AddComponent<VerticalLayoutGroup>())
                                                        : group->gameObject()->AddComponent<HorizontalLayoutGroup>();
        g->padding = c.padding;
        g->spacing = c.spacing;
        g->childAlignment = c.alignment;
        g->childControlWidth = c.controlW;
        g->childControlHeight = c.controlH;
        g->childForceExpandWidth = c.expandW;
        g->childForceExpandHeight = c.expandH;
        g->childScaleWidth = c.scaleW;
        g->reverseArrangement = c.reverse;
        // Holds ignored children as well, so its indices match those of c.children and c.expected.
        std::vector<RectTransform*> kids;
        for (std::size_t i = 0; i < c.children.size(); ++i)
            kids.push_back(Child(group, c.children[i], static_cast<int>(i)));
        engine.Step();
        for (std::size_t i = 0; i < kids.size(); ++i) {
            // The group must leave an ignored child alone, so it still has the size it was created
            // with.
            if (c.children[i].ignore) {
                EXPECT_EQ(kids[i]->sizeDelta(), c.children[i].sizeDelta);
                continue;
            }
            ExpectBox(BoxIn(*group, *kids[i]), c.expected[i], "child " + std::to_string(i));
        }
        // The step lets the destruction finish, so the next case starts without this canvas.
        GameObject::Destroy(canvas_->gameObject());
        engine.Step();
    }
}

// Lists a few telling cells rather than the whole grid. The fields are filled by position, so
// their order matters to the table below.
struct GridCase {
    std::string name;
    GridLayoutGroup::Constraint constraint;
    // Columns or rows, depending on the constraint; the Flexible cases pass 0 because they derive
    // the number from the room.
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    TextAnchor alignment;
    int children;
    std::vector<std::pair<int, Vector2>> expected;  // child index, its top-left in the group
};

TEST_F(LayoutTest, GridsFillCellsByConstraintCornerAndAxis) {
    using G = GridLayoutGroup;
    // Cells of 50 x 40 with gaps of 10 and 5 repeat every 60 across and 45 down. With a flexible
    // constraint five columns fit, as 5 * 50 + 4 * 10 = 290, so child 6 is second in the second
    // row. The centred case has two columns and two rows, 110 x 85, so it starts at (300 - 110) /
    // 2 = 95 and (200 - 85) / 2 = 57.5. It fills from the lower row, so child 0 is at 57.5 + 45 =
    // 102.5.
    const std::vector<GridCase> cases = {
        {"three columns",
         G::Constraint::FixedColumnCount,
         3,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         7,
         {{0, {0, 0}}, {2, {120, 0}}, {4, {60, 45}}, {6, {0, 90}}}},
        {"as many columns as fit",
         G::Constraint::Flexible,
         0,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         7,
         {{4, {240, 0}}, {6, {60, 45}}}},
        {"from the upper right",
         G::Constraint::Flexible,
         0,
         G::Corner::UpperRight,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         7,
         {{0, {240, 0}}, {4, {0, 0}}, {5, {240, 45}}}},
        {"two rows, down first",
         G::Constraint::FixedRowCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         TextAnchor::UpperLeft,
         5,
         {{1, {0, 45}}, {3, {60, 45}}, {4, {120, 0}}}},
        {"from the lower left, centred",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::LowerLeft,
         G::Axis::Horizontal,
         TextAnchor::MiddleCenter,
         3,
         {{0, {95, 102.5f}}, {1, {155, 102.5f}}, {2, {95, 57.5f}}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = Group(Vector2(300, 200));
        auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = Vector2(50, 40);
        grid->spacing = Vector2(10, 5);
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->childAlignment = c.alignment;
        std::vector<RectTransform*> kids;
        // These children are 100 x 100 and ask for nothing, so the 50 x 40 expected below shows
        // that the grid sets their size.
        for (int i = 0; i < c.children; ++i) kids.push_back(Child(group, {}, i));
        engine.Step();
        for (const auto& [i, at] : c.expected) ExpectBox(BoxIn(*group, *kids[i]), {at.x, at.y, 50, 40}, c.name);
        GameObject::Destroy(canvas_->gameObject());
        engine.Step();
    }
}

// A column of rows sized by a fitter: each row asks for its children's
// preferred sizes, the column for its rows' plus padding and spacing, and a
// grid for the cells its constraint needs.
TEST_F(LayoutTest, FittersSizeNestedGroupsToTheirContent) {
    // The starting size of 10 x 10 is far from the content's, so the fitter has to change it both
    // ways.
    RectTransform* column = Group(Vector2(10, 10));
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->padding = {5, 5, 5, 5};
    v->spacing = 10;
    v->childForceExpandHeight = false;
    auto* fit = column->gameObject()->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    // Each row prefers 40 + 4 + 60 = 104 across and, as the taller of its two cells, 30 down.
    for (int r = 0; r < 2; ++r) {
        RectTransform* row = MakeRect("Row" + std::to_string(r), column->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {0.5f, 0.5f}, {0, 0}, {1, 1});
        auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 4;
        h->childForceExpandWidth = h->childForceExpandHeight = false;
        ChildSetup a, b;
        a.prefW = 40;
        a.prefH = 20;
        b.prefW = 60;
        b.prefH = 30;
        Child(row, a, 0);
        Child(row, b, 1);
        rows.push_back(row);
    }
    engine.Step();
    // 5 + 104 + 5 = 114 across, and 5 + 30 + 10 + 30 + 5 = 80 down.
    EXPECT_NEAR(column->rect().width, 114, 0.01f);
    EXPECT_NEAR(column->rect().height, 80, 0.01f);
    ExpectBox(BoxIn(*column, *rows[0]), {5, 5, 104, 30}, "row 0");
    // The second row starts after the top padding, the first row and the gap: 5 + 30 + 10 = 45.
    ExpectBox(BoxIn(*column, *rows[1]), {5, 45, 104, 30}, "row 1");
    ExpectBox(BoxIn(*rows[1], *static_cast<RectTransform*>(rows[1]->GetChild(1))), {44, 0, 60, 30}, "cell");

    // A grid of three columns asks for three cells across and the rows its children fill.
    RectTransform* gridRect =
        MakeRect("Grid", canvas_->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    auto* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(50, 40);
    grid->spacing = Vector2(10, 5);
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto* gridFit = gridRect->gameObject()->AddComponent<ContentSizeFitter>();
    gridFit->horizontalFit = gridFit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 7; ++i) Child(gridRect, {}, i);
    engine.Step();
    // 3 * 50 + 2 * 10 = 170 across. Seven children fill three rows, so the height is 3 * 40 + 2 *
    // 5 = 130.
    EXPECT_NEAR(gridRect->rect().width, 170, 0.01f);
    EXPECT_NEAR(gridRect->rect().height, 130, 0.01f);

    // The minimum mode takes the minimum size.
    fit->horizontalFit = ContentSizeFitter::FitMode::MinSize;
    engine.Step();
    EXPECT_NEAR(column->rect().width, 14, 0.01f);  // padding and a row's spacing: its cells have no minimum
}

// Graphics answer the layout protocol: a label its text's size, an image
// its sprite's; a LayoutElement of higher priority overrides them.
TEST_F(LayoutTest, LabelsAndImagesReportTheirContentSize) {
    RectTransform* row = Group(Vector2(10, 10));
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Without expansion the row adds no width of its own, so its size is the sum of what the icon
    // and the text ask for.
    h->childForceExpandWidth = h->childForceExpandHeight = false;
    auto* fit = row->gameObject()->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    RectTransform* iconRect =
        MakeRect("Icon", row->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    auto* icon = iconRect->gameObject()->AddComponent<ui::Image>();
    icon->sprite = Sprite::FromBitmap(engine::Bitmap(64, 32, Rgba8::White()), 100);
    RectTransform* textRect =
        MakeRect("Text", row->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    auto* label = textRect->gameObject()->AddComponent<Label>();
    // On a single line the preferred width grows with the text, which the comparison of the short
    // and the long text needs.
    label->enableWordWrapping = false;
    label->SetText("Play");
    engine.Step();

    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(*iconRect), 64, 0.01f);
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(*iconRect), 32, 0.01f);
    // Measured rather than written as a number, since it depends on the font.
    const float shortWidth = label->GetPreferredWidth();
    // A width near zero would let the sums below pass without proving anything, so the test stops
    // here in that case.
    ASSERT_GT(shortWidth, 20);
    EXPECT_NEAR(row->rect().width, 64 + shortWidth, 0.01f);
    // A row is as high as its tallest child.
    EXPECT_NEAR(row->rect().height, std::max(32.0f, label->GetPreferredHeight()), 0.01f);
    EXPECT_NEAR(textRect->rect().width, shortWidth, 0.01f);

    // A new text lays the row out again.
    label->SetText("Play the daily puzzle");
    engine.Step();
    EXPECT_GT(label->GetPreferredWidth(), shortWidth * 2);
    EXPECT_NEAR(row->rect().width, 64 + label->GetPreferredWidth(), 0.01f);

    // Priority: the element's 100 beats the image's 64; an unset value does not count.
    auto* e = iconRect->gameObject()->AddComponent<LayoutElement>();
    // The checks from here on run without a step: LayoutUtility reads the components when it is
    // asked.
    e->SetPreferredWidth(100);
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(*iconRect), 100, 0.01f);
    // The element sets no height, so the image's 32 still answers.
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(*iconRect), 32, 0.01f);
    // The preferred size is never below the minimum.
    e->SetMinHeight(50);
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(*iconRect), 50, 0.01f);
    // A disabled element drops out, and the image's own width answers again.
    e->SetEnabled(false);
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(*iconRect), 64, 0.01f);
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
    // `own` is the size before the fitter acts, and `expected` the size after it.
    struct Case {
        std::string name;
        AspectRatioFitter::AspectMode mode;
        float ratio;
        Vector2 own;
        Vector2 expected;
    };
    using M = AspectRatioFitter::AspectMode;
    // The ratio is width over height, and the parent is 400 x 200. A ratio of 4 fits inside it at
    // the full width, 400 / 4 = 100 high. A square that has to envelop it takes the longer side,
    // 400, and so sticks out above and below.
    const std::vector<Case> cases = {
        {"width controls height", M::WidthControlsHeight, 2, {100, 10}, {100, 50}},
        {"height controls width", M::HeightControlsWidth, 0.5f, {10, 80}, {40, 80}},
        {"fit in a wide parent", M::FitInParent, 1, {10, 10}, {200, 200}},
        {"fit a wide shape", M::FitInParent, 4, {10, 10}, {400, 100}},
        {"envelope the parent", M::EnvelopeParent, 1, {10, 10}, {400, 400}},
        {"none leaves it", M::None, 3, {10, 20}, {10, 20}},
        {"a ratio of 0 leaves it", M::FitInParent, 0, {10, 20}, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = Group(Vector2(400, 200));
        RectTransform* rt =
            MakeRect("Fitted", parent->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, c.own);
        auto* f = rt->gameObject()->AddComponent<AspectRatioFitter>();
        f->SetAspectRatio(c.ratio);
        f->SetAspectMode(c.mode);
        // No step comes before this check: setting the mode applies the size at once.
        EXPECT_NEAR(rt->rect().width, c.expected.x, 0.01f);
        EXPECT_NEAR(rt->rect().height, c.expected.y, 0.01f);
        if (c.mode == M::FitInParent && c.ratio == 1) {
            // It follows its parent's size.
            parent->SetSizeDelta(Vector2(100, 300));
            // The parent is now 100 x 300, so its width is the tighter side and the square shrinks
            // to 100.
            EXPECT_NEAR(rt->rect().width, 100, 0.01f);
            EXPECT_NEAR(rt->rect().height, 100, 0.01f);
            // The shape stays centred although the parent grew taller.
            EXPECT_NEAR(rt->localPosition().y, 0, 0.01f);
        }
        GameObject::Destroy(canvas_->gameObject());
        engine.Step();
    }
}

// Layouts are rebuilt when something they depend on changed, once, and
// left alone otherwise.
TEST_F(LayoutTest, RebuildsOnlyWhenDirty) {
    RectTransform* group = Group(Vector2(300, 200));
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Children then keep their preferred widths, and the positions below are plain sums of padding
    // and widths.
    h->childForceExpandWidth = false;
    ChildSetup setup;
    setup.prefW = 50;
    RectTransform* a = Child(group, setup, 0);
    engine.Step();
    // The count runs on across changes, so the checks compare it with a value taken just before.
    const int settled = LayoutRebuilder::rebuildCount();
    // Several frames with nothing changed must not add a rebuild.
    engine.RunFor(0.2f);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), settled);
    EXPECT_FALSE(LayoutRebuilder::hasPendingRebuilds());

    // `apply` makes one change, and `check` runs after the next step to show that the layout took
    // it in.
    struct Change {
        std::string name;
        std::function<void()> apply;
        std::function<void()> check;
    };
    // Null until the "a new child" change creates it. The lambdas capture it by reference, so the
    // later ones see the child.
    RectTransform* b = nullptr;
    // The changes build on one another and must stay in this order. Padding 12 plus the first
    // child's 70 puts the new child at 82. Hiding the first child moves it back to 12, right
    // alignment to 300 - 50 = 250, and the wider group to 400 - 50 = 350. Padding and alignment
    // are plain fields written directly, so the group has to notice them without a setter call.
    const std::vector<Change> changes = {
        {"an element's size", [&] { a->gameObject()->GetComponent<LayoutElement>()->SetPreferredWidth(70); },
         [&] { EXPECT_NEAR(a->rect().width, 70, 0.01f); }},
        {"a group setting", [&] { h->padding.left = 12; }, [&] { EXPECT_NEAR(BoxIn(*group, *a).x, 12, 0.01f); }},
        {"a new child", [&] { b = Child(group, setup, 1); }, [&] { EXPECT_NEAR(BoxIn(*group, *b).x, 82, 0.01f); }},
        {"a child hidden", [&] { a->gameObject()->SetActive(false); },
         [&] { EXPECT_NEAR(BoxIn(*group, *b).x, 12, 0.01f); }},
        {"the alignment", [&] { h->childAlignment = TextAnchor::UpperRight; },
         [&] { EXPECT_NEAR(BoxIn(*group, *b).x, 250, 0.01f); }},
        {"the group's own size", [&] { group->SetSizeDelta(Vector2(400, 200)); },
         [&] { EXPECT_NEAR(BoxIn(*group, *b).x, 350, 0.01f); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const int before = LayoutRebuilder::rebuildCount();
        c.apply();
        engine.Step();
        c.check();
        // Exactly one more: fewer would mean that the change was missed, and more that the layout
        // ran twice for it.
        EXPECT_EQ(LayoutRebuilder::rebuildCount(), before + 1);
        // Further frames show that the rebuild did not mark the layout dirty again.
        engine.RunFor(0.1f);
        EXPECT_EQ(LayoutRebuilder::rebuildCount(), before + 1);
    }

    // A forced canvas update lays out what is dirty at once, without a frame.
    a->gameObject()->SetActive(true);
    // Showing the first child again marks the group dirty, and this call clears that without a
    // step.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(BoxIn(*group, *a).x, 280, 0.01f);  // 400 - (12 + 70 + 50), right-aligned
    EXPECT_FALSE(LayoutRebuilder::hasPendingRebuilds());

    // A forced rebuild works at once, dirty or not.
    h->childAlignment = TextAnchor::UpperLeft;
    // Back at the left, the first child takes 12 to 82 and the second follows it directly.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    EXPECT_NEAR(BoxIn(*group, *b).x, 82, 0.01f);
}

}  // namespace
