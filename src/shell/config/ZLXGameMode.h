#pragma once
// The kind of a level. A pack's mode follows from its id prefix ("daily_",
// "special_", otherwise classic).

enum class ZLXGameMode : int { Classic = 0, Daily = 1, SpecialEvent = 2 };
