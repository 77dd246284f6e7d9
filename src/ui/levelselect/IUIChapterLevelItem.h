#pragma once
// A chapter item of the chapter list: Init once when the list first creates
// the item's object, LoadPackIndex each time the object shows a chapter.

namespace zelto::inline ui {

class IUIChapterLevelItem {
public:
    virtual ~IUIChapterLevelItem() = default;
    virtual void Init() = 0;
    virtual void LoadPackIndex(int packIndex) = 0;
};

}  // namespace zelto::inline ui
