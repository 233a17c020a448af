/*
 * Keeps the table of slots through which handles find live entities. Free slots form a linked
 * list, and a slot's generation changes when its occupant dies, so older keys no longer match.
 */
#include "engine/Core/Handle.h"

#include "engine/Core/Error.h"
#include "engine/Core/TypeName.h"

namespace Engine {

constinit std::vector<Entity::Slot> Entity::Slots;
constinit std::uint32_t Entity::FirstFreeSlot = 0;

Entity::Entity() {
    // A list head equal to the table's size means that no slot is free. The new slot links to the
    // next size, which keeps that true.
    if (FirstFreeSlot == Slots.size()) Slots.push_back({.NextFree = FirstFreeSlot + 1});

    Slot& slot = Slots[FirstFreeSlot];
    slot.Occupant = this;
    mKey = {FirstFreeSlot, slot.Generation};
    FirstFreeSlot = slot.NextFree;
}

Entity::~Entity() {
    Slot& slot = Slots[mKey.Index];
    slot.Occupant = nullptr;
    // Skips 0 on wrapping round, since that marks an empty key.
    if (++slot.Generation == 0) slot.Generation = 1;
    slot.NextFree = FirstFreeSlot;
    FirstFreeSlot = mKey.Index;
}

void Entity::ThrowEmptyHandle(const std::type_info& type) {
    throw Error("An empty handle to " + TypeName(type) + " was used: it was never set, or its target is destroyed");
}

}  // namespace Engine
