/*
 * Gives text the rectangle that RectTransform works out for its object.
 */
#include "engine/Widgets/CanvasText.h"

#include "engine/Widgets/RectTransform.h"

namespace Engine {

Rect CanvasText::Area() const {
    return RectTransform::RectOf(&GetObject());
}

}  // namespace Engine
