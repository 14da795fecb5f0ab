#pragma once
#include "framework/util/BaseBehaviour.h"
#include "presentation/effects/PfxDataBase.h"

namespace Pfx {

// Base of the behaviours that effect templates carry: the effect page calls OnShow with the request's payload
// (possibly null) each time the effect shows. A behaviour that expects a payload does nothing without one of
// its kind.
class PfxBase : public Utils::BaseBehaviour {
public:
    virtual void OnShow(PfxDataBase* data) = 0;
};

}  // namespace Pfx
