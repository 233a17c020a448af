// Text and widgets: a page of the atlas times the vertex colours. Sprites know text by this shader's name.

#include "Sprite.shader"
