#include "gameplay/ports/IUIScreens.h"

namespace zelto::inline gameplay {

engine::Routine IUIChapterComplete::DoShowChapterIntro(int /*chapterIndex*/) {
    co_return;
}

}  // namespace zelto::inline gameplay
