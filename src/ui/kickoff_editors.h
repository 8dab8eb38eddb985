// The editors of the kick-off cells of the fixture grid. The organiser types
// the date or time as he is used to ("23.1.26", "230126", "1530"); the whole
// text stays visible while he types, and the core reads it when the cell is
// left. The date has a drop-down calendar (its arrow, F4 or Alt+Down) and
// the cursor keys step its day; the time has up-down buttons and the cursor
// keys, which step the hour with the cursor in front of the colon and the
// minute elsewhere.
#pragma once

#include <QAbstractSpinBox>
#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace kw::ui {

class DatumEditor : public QLineEdit {
    Q_OBJECT
  public:
    explicit DatumEditor(QWidget* parent = nullptr);

    // Opens the drop-down calendar at the typed date (today when it is none).
    void kalenderOeffnen();
    QCalendarWidget* kalender() const { return kalender_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QDate datum() const;
    void schritt(int n);

    QCalendarWidget* kalender_ = nullptr;
};

class UhrzeitEditor : public QAbstractSpinBox {
    Q_OBJECT
  public:
    explicit UhrzeitEditor(QWidget* parent = nullptr);

    void setText(const QString& text);
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    StepEnabled stepEnabled() const override;
};

}  // namespace kw::ui
