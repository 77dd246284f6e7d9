#pragma once
// The vertical layout group; see HorizontalOrVerticalLayoutGroup.h.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
