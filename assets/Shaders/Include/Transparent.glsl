// The state of see-through things. A #pragma after the include changes one part of it.

#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depth Test
#pragma cull Off
