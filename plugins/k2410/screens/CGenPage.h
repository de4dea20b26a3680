#pragma once
// The sheet's first page, "General": model, equipment, stages, sensor sources, time master and
// daylight saving. Its store also writes the shared configuration back and marks the configuration
// changed for the caller.
#include "CK2410Page.h"

namespace k2410 {

class CGenPage : public CK2410Page {
    Q_OBJECT
public:
    static constexpr int IDD = 2000;
    explicit CGenPage(CK2410CSPropSheet& sheet);

protected:
    void Store() override;
};

} // namespace k2410
