#include "gameplay/ports/IUIScreens.h"

engine::Routine IUIChapterComplete::DoShowChapterIntro(int /*chapterIndex*/) {
    co_return;
}
