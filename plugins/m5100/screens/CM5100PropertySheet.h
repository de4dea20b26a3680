#pragma once
// The M5100's configuration sheet: the kit's configuration sheet over the controller's images. OK
// sets the heartbeat file variables, stores them with every page in one store and closes only while
// the set point page accepts its values; Cancel and the close box ask before changes Apply would store are thrown away;
// Enter anywhere but on OK, Cancel, Help and a grid's cell editor holding an entry its cell refuses
// moves to the next control.
#include "CConfigSheet.h"
#include "M5100CallContext.h"

namespace m5100 {

class CM5100PropertySheet : public pluginkit::CConfigSheet {
    Q_OBJECT
public:
    explicit CM5100PropertySheet(M5100CallContext& context, QWidget* parent = nullptr);

    M5100CallContext& Context() const { return m_context; }

protected:
    bool OnInitDialog() override;
    void OnOKCommand() override;
    bool PreTranslateKey(QWidget* target, QKeyEvent* event) override;

private:
    M5100CallContext& m_context;
};

// ShowConfigurationScreen: the sheet with its five pages, run modally, then the operator displays
// told when the schedule assignment changed.
void RunConfigurationScreen(M5100CallContext& context);

} // namespace m5100
