/*
 * Casts the row's transform, giving nullptr when it is not a RectTransform.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* DropdownItem::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace Engine
