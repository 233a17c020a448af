#pragma once

// Everything for finding, creating, copying, re-parenting and destroying scene objects.
#include "framework/Common/Toolkit/Creation.h"
#include "framework/Common/Toolkit/Destruction.h"
#include "framework/Common/Toolkit/Lookup.h"
