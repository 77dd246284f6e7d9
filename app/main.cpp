#include "engine/core/Log.h"

int main() {
    engine::Log::Info("Zelto Phrases");
    return 0;
}
