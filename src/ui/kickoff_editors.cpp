#include "ui/kickoff_editors.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTime>
#include <algorithm>

#include "model/kickoff.h"
#include "ui/qt_text.h"

namespace kw::ui {

namespace {

// The longest text the organiser types ("23.01.2026", "18:30:00") fits.
constexpr int kZeichen = 10;

int textbreite(const QWidget* w) {
    return w->fontMetrics().horizontalAdvance(QString(kZeichen, QChar('0'))) + 8;
}

// The drop-down arrow of the calendar, as the style draws a combo box's.
QIcon pfeil(const QWidget* w) {
    QPixmap bild(12, 12);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    QStyleOption opt;
    opt.initFrom(w);
    opt.rect = bild.rect();
    w->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &opt, &p, w);
    return QIcon(bild);
}

}  // namespace

DatumEditor::DatumEditor(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("DatumEditor"));
    setMaxLength(2 * kZeichen);
    QAction* auf = addAction(pfeil(this), QLineEdit::TrailingPosition);
    auf->setToolTip(QStringLiteral("Kalender"));
    connect(auf, &QAction::triggered, this, [this] { kalenderOeffnen(); });

    // A child of the editor, so that the grid keeps the editor open while
    // the calendar has the focus.
    kalender_ = new QCalendarWidget(this);
    kalender_->setObjectName(QStringLiteral("DatumKalender"));
    kalender_->setWindowFlags(Qt::Popup);
    kalender_->setFirstDayOfWeek(Qt::Monday);
    kalender_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(kalender_, &QCalendarWidget::clicked, this, [this](QDate d) {
        setText(d.toString(QStringLiteral("dd.MM.yy")));
        kalender_->hide();
        setFocus(Qt::PopupFocusReason);
    });
    connect(kalender_, &QCalendarWidget::activated, kalender_, &QCalendarWidget::clicked);
}

QDate DatumEditor::datum() const {
    const auto d = DatumAusEingabe(cp(text()));
    if (!d) return {};
    // Stored with two digits; read back as the core reads it.
    const auto a = LiesAnstoss(*d, "");
    return a ? QDate(a->jahr, a->monat, a->tag) : QDate();
}

void DatumEditor::kalenderOeffnen() {
    const QDate d = datum();
    kalender_->setSelectedDate(d.isValid() ? d : QDate::currentDate());
    kalender_->adjustSize();
    QPoint unten = mapToGlobal(QPoint(0, height()));
    if (const QScreen* s = screen()) {
        // Above the cell when there is no room below it.
        const QRect r = s->availableGeometry();
        if (unten.y() + kalender_->height() > r.bottom())
            unten.setY(mapToGlobal(QPoint(0, 0)).y() - kalender_->height());
        unten.setX(
            std::clamp(unten.x(), r.left(), std::max(r.left(), r.right() - kalender_->width())));
    }
    kalender_->move(unten);
    kalender_->show();
    kalender_->setFocus(Qt::PopupFocusReason);
}

void DatumEditor::schritt(int n) {
    const QDate d = datum();
    if (!d.isValid()) return;
    setText(d.addDays(n).toString(QStringLiteral("dd.MM.yy")));
}

void DatumEditor::keyPressEvent(QKeyEvent* event) {
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (event->key() == Qt::Key_F4 || (alt && event->key() == Qt::Key_Down)) {
        kalenderOeffnen();
        return;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        schritt(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QSize DatumEditor::sizeHint() const {
    QSize s = QLineEdit::sizeHint();
    s.setWidth(textbreite(this) + s.height() + 4);  // the text and the calendar button
    return s;
}

UhrzeitEditor::UhrzeitEditor(QWidget* parent) : QAbstractSpinBox(parent) {
    setObjectName(QStringLiteral("UhrzeitEditor"));
    lineEdit()->setMaxLength(2 * kZeichen);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void UhrzeitEditor::setText(const QString& text) {
    lineEdit()->setText(text);
}

// Any text may be typed; the core reads it when the cell is left.
QValidator::State UhrzeitEditor::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled UhrzeitEditor::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

void UhrzeitEditor::stepBy(int steps) {
    const auto gelesen = UhrzeitAusEingabe(cp(text()));
    if (!gelesen) return;
    const QTime t = QTime::fromString(qs(*gelesen), QStringLiteral("HH:mm"));
    // The hours while the cursor stands in front of the colon, else the minutes.
    const int doppelpunkt = text().indexOf(QChar(':'));
    const bool stunden = doppelpunkt >= 0 && lineEdit()->cursorPosition() <= doppelpunkt;
    const int pos = lineEdit()->cursorPosition();
    setText(t.addSecs(steps * (stunden ? 3600 : 60)).toString(QStringLiteral("HH:mm")));
    lineEdit()->setCursorPosition(std::min(pos, static_cast<int>(text().size())));
}

QSize UhrzeitEditor::sizeHint() const {
    QSize s = QAbstractSpinBox::sizeHint();
    s.setWidth(std::max(s.width(), textbreite(this) + 20));  // the text and the buttons
    return s;
}

}  // namespace kw::ui
