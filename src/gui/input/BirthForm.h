#pragma once
// The birth data form: the person's name, date and time of birth, birthplace, time zone and
// coordinates, the lookup of a place's coordinates on the web, and the command that asks for the
// chart. The form keeps its values only in its controls; hiding and showing it keeps them.
//
// Every control carries its name as objectName (txtName, cboMonth, cmdRashi, …). Positions are
// designed in twips (gui/common/Twips.h).
#include "core/base/Records.h"
#include "core/input/InputRules.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tarameru {

class Gazetteer;
class Platform;
struct GazetteerPlace;
struct ZoneChoice;

class BirthForm : public QMainWindow {
    Q_OBJECT
public:
    // Message boxes, dialogs and web pages go through `platform`, which outlives the form.
    explicit BirthForm(Platform& platform, QWidget* parent = nullptr);

    // The checks of the form over its current entries. On a failure shows the message box and
    // puts the focus into the faulty box; returns whether every check passed.
    bool validateInput();

    // The calculate command (the "Get My Bhava Lagna" button and menu entry): runs the checks and,
    // when they pass, hands the birth data to whoever listens to chartRequested.
    void calculateChart();

    // The lookup button: the place checks, then the place search dialog (PlaceSearchDialog) for the
    // typed place and the birth date and time on the form. "Use this place" there fills the place
    // boxes, the coordinates, the zone and the daylight-saving box; anything else changes nothing.
    void lookUpPlace();

    // The offline gazetteer the lookup searches: by default the system's, opened at the first
    // lookup. Tests put in their own, or nullptr for a computer without one.
    void setGazetteer(std::shared_ptr<const Gazetteer> gazetteer);

    // What the form holds now.
    FormEntries entries() const;
    FormSelections selections() const;
    // The birth data of the current entries; nothing when the checks fail (no message is shown).
    std::optional<BirthData> readBirthData() const;

signals:
    void chartRequested(const tarameru::BirthData& birth);
    // The user closed the form (close box or File ▸ Exit): the application ends.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void fillLists();
    void showFailure(const CheckFailure& failure);
    QLineEdit* boxOf(FormField field) const;
    FormField fieldOf(const QObject* box) const;
    void usePlace(const GazetteerPlace& place, const ZoneChoice& zone);

    Platform& platform;

    QLineEdit* txtName = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboYear = nullptr;
    QComboBox* cboHH = nullptr;
    QComboBox* cboMM = nullptr;
    QComboBox* cboSS = nullptr;
    QLineEdit* txtMCity = nullptr;
    QLineEdit* txtMState = nullptr;
    QLineEdit* txtMCountry = nullptr;
    QComboBox* cmbTimeZone = nullptr;
    QCheckBox* chkDST = nullptr;
    QLineEdit* txtLatD = nullptr;
    QLineEdit* txtLatM = nullptr;
    QButtonGroup* optLat = nullptr;
    QLineEdit* txtLonD = nullptr;
    QLineEdit* txtLonM = nullptr;
    QButtonGroup* optLong = nullptr;
    QPushButton* cmdRashi = nullptr;
    QPushButton* cmdBrowser = nullptr;
    std::optional<std::shared_ptr<const Gazetteer>> gazetteer; // empty until opened or set
};

} // namespace tarameru

Q_DECLARE_METATYPE(tarameru::BirthData)
