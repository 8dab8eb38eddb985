// TClipImport, "Zwischenablage-Import": the tipper whose tips an answered
// template holds, when the text names none the round knows.
#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;

namespace kw::ui {

class TipperwahlDialog : public QDialog {
    Q_OBJECT
  public:
    // `frage` is the text above the list, `namen` all tipper names in list order.
    TipperwahlDialog(const QString& titel, const QString& frage, const QStringList& namen,
                     QWidget* parent = nullptr);

    // The index of the chosen tipper; -1 until "OK" and after "Abbrechen".
    int gewaehlt() const { return gewaehlt_; }
    QComboBox* TipperBox = nullptr;

    // Shows the dialog and answers the chosen index, -1 when cancelled.
    static int waehlen(QWidget* parent, const QString& titel, const QString& frage,
                       const QStringList& namen);

  public slots:
    // "OK" stores the chosen index, "Abbrechen" -1.
    void accept() override;
    void reject() override;

  private:
    int gewaehlt_ = -1;
};

}  // namespace kw::ui
