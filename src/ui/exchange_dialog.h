// TExportKETP, the dialog "Einzelnen Tipper Exportieren": what goes into an
// exchange file, the round's results or one tipper, and in which layout.
#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace kw::ui {

class ExportDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ExportDialog(QWidget* parent = nullptr);

    // The round's name, then every tipper; the first entry selected.
    void fuellen(const QString& rundenname, const QStringList& tipper);
    // The chosen entry (0 the results, k tipper k - 1); -1 after "Abbrechen".
    int wahl() const { return wahl_; }
    bool abwaertskompatibel() const;

    QComboBox* ComboBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "Abwärtskompatibel zu Kugelwerk 2002"
    QPlainTextEdit* Hilfetext = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* AbbrechenButton = nullptr;

  private:
    int wahl_ = -1;
};

}  // namespace kw::ui
