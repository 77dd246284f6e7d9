#pragma once
// The horizontal layout group; see HorizontalOrVerticalLayoutGroup.h.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
