// The title picture as a widget (Info dialog) and the borderless start window
// that shows it while the program starts.
#pragma once

#include <QDialog>
#include <QWidget>

namespace kw::ui {

class TitelBild : public QWidget {
    Q_OBJECT
  public:
    explicit TitelBild(QWidget* parent = nullptr);

  signals:
    void rechtsGeklickt();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// 450 x 300, black, above other windows, hourglass cursor, centred.
class TitelFenster : public QWidget {
    Q_OBJECT
  public:
    TitelFenster();
    // Shows the window and paints it at once.
    void zeigen();
};

// "Info": name, version, picture, the error-report link and "OK". A right
// click on the picture switches on the diagnostic size display.
class InfoDialog : public QDialog {
    Q_OBJECT
  public:
    explicit InfoDialog(QWidget* parent = nullptr);

  signals:
    void groessenanzeigeAn();
};

// The maker's error-report page and support address.
extern const char* const kFehlerreportAdresse;
extern const char* const kSupportAdresse;

}  // namespace kw::ui
