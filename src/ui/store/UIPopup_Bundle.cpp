/*
 * Builds an offer popup for one product and closes it on a cancel tap, a layout refresh or the
 * answer to a coin purchase. The product tile and the decline row sit on one card under the
 * popup's root. Callbacks that can outlast the popup hold it weakly and look it up again when they
 * run.
 */
#include "ui/store/UIPopup_Bundle.h"

#include <utility>

#include "ui/store/CoinPurchase.h"

namespace zelto::inline ui {

void UIPopup_Bundle::OnClick_Cancel() {
    Close();
}

void UIPopup_Bundle::RefreshLayout() {
    Close();
}

void UIPopup_Bundle::PurchaseWithCoins(const StoreConfig::CoinPurchasableProductData& productData,
                                       engine::GameObject* source, std::function<void(bool)> callback) {
    // The answer can come after a cancel has closed the popup or after it is gone, so both the
    // handle and isOpen() are checked before closing.
    const engine::Weak<UIPopup_Bundle> self = this;
    CoinPurchase::Run(productData, source, std::move(callback), [self](bool) {
        UIPopup_Bundle* bundle = self.Get();
        if (bundle && bundle->isOpen()) bundle->Close();
    });
}

}  // namespace zelto::inline ui

#include "ui/kit/UIGlobalHeader.h"
#include "ui/popups/PopupParts.h"
#include "ui/store/StoreParts.h"
#include "ui/store/UIStoreProductButton.h"

namespace zelto::inline ui {

UIPopup_Bundle* UIPopup_Bundle::Create(engine::GameObject* parent, const PopupStyle& style, const Layout& layout) {
    using engine::Vector2;
    engine::GameObject* root = PopupParts::PopupRoot(layout.name, parent);
    root->SetActive(false);
    auto* bundle = root->AddComponent<UIPopup_Bundle>();
    const engine::Weak<UIPopup_Bundle> self = bundle;
    PopupParts::Backdrop(root, style)->ShowImmediate();
    UIGlobalHeader::Create(root, style);

    engine::GameObject* card = StoreParts::OfferCard(root, style, layout.header, layout.message);
    engine::GameObject* tileRow = PopupParts::Row("Tile", card, 200);
    StoreParts::Pin(StoreParts::ProductTile(tileRow, style, "Product", layout.productId, Vector2(280, 200)),
                    Vector2(0.5f, 0.5f), Vector2(0, 0));
    StoreParts::DeclineRow(card, style, "Cancel", [self] {
        if (UIPopup_Bundle* b = self.Get()) b->OnClick_Cancel();
    });
    return bundle;
}

}  // namespace zelto::inline ui
