#pragma once
// The rules of the bindings that the user makes and removes between controllers of the open
// network, and the report of what a new binding does beyond what was asked. They work on the
// current source and destination controller and the open project's database; the window that
// shows them builds on this class.
#include "CatalogueRecords.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CController;

class CReferPointsDlg {
public:
    CReferPointsDlg() = default;
    virtual ~CReferPointsDlg() = default;

    void SetSourceController(CController* controller) { m_pSourceController = controller; }
    CController* SourceController() const { return m_pSourceController; }
    void SetDestinationController(CController* controller) { m_pDestinationController = controller; }
    CController* DestinationController() const { return m_pDestinationController; }

    // --- What may be bound ---
    // Every controller of every subnet of the open network that can take part in a binding.
    static std::vector<CController*> OfferedControllers();
    // The aliases of the bindable outputs of the controller's model.
    static QStringList SourcePoints(const CController& controller);
    // The aliases of the destination model's bindable inputs of the source point's SNVT type (0 when
    // no point is given or the source model does not know it). Empty after telling the user.
    static QStringList DestinationPoints(const CController& source, const QString& sourcePointAlias,
                                         const CController& destination);
    // Refuses (after its message) the M5100's time NV into any other model.
    static int CheckM5100Time(const CController& source, int sourceNVIndex, int destinationType);
    // Refuses (after its message) a destination of another type than the one chosen before it.
    static int CheckSameDestinationType(int previousType, const CController& destination);

    // --- Checks of one binding ---
    int AreNVsCompatible(const QString& sourceNV, const QString& destinationNV);
    // AreNVsCompatible with the user's message when not.
    int CheckNVsCompatible(const QString& sourceNV, const QString& destinationNV);
    int CompareNonStandardNVs(const QString& sourceNV, const QString& destinationNV);
    // 0 when the user refused a change of the power master's chain NVs.
    int ConfirmPowerChainChange(const QString& sourceNV, const QString& destinationNV, const bool* ask);
    // Whether the user may delete that binding (made by the user, not by the system); tells the user
    // when not and told is set.
    static int CanDeleteBinding(int networkId, const NVBindDetails& binding, bool tell);

    // --- After a binding was made (removed = 0) or removed (1) ---
    void UpdateScheduleAndShedMarks(NetworkVariableDetails source, NetworkVariableDetails destination,
                                    CController* destinationController, int removed);
    int NotifyKeypaneOfSourceController(NetworkVariableDetails source);

    // --- What a new binding does beyond what was asked ---
    void ReportBindingEffects(NetworkVariableDetails source, NetworkVariableDetails destination,
                              const QStringList& destinationNames, const QString& sourceNV,
                              const QString& destinationNV);

    // The window that shows the report's text; the GUI installs one, tests record.
    using WarningPresenter = std::function<void(const QString& text)>;
    static WarningPresenter SetWarningPresenter(WarningPresenter presenter);

protected:
    virtual void ShowBindingWarning(const QString& text);

private:
    CController* m_pSourceController = nullptr;
    CController* m_pDestinationController = nullptr;
};
