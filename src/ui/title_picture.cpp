/*
 * Paints the title picture and shows it in a start window and in the Info dialog. TitelBild draws
 * with male_titelbild over its whole fixed 450x300 rectangle and emits rechtsGeklickt on a
 * right-button press. TitelFenster puts one such picture in a frameless window and paints it at
 * once when shown. InfoDialog stacks the name, version, picture, report link and OK button. It
 * forwards the picture's right click as groessenanzeigeAn.
 */
#include "ui/title_picture.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "model/version.h"
#include "ui/pictures.h"

namespace kw::ui {

const char* const kFehlerreportAdresse = "https://www.kugelwerk.example/fehlerreport.html";
const char* const kSupportAdresse = "support@kugelwerk.example";

TitelBild::TitelBild(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TitelBild"));
    setFixedSize(450, 300);
}

void TitelBild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    male_titelbild(p, rect());
}

void TitelBild::mousePressEvent(QMouseEvent* event) {
    // The press still goes to QWidget afterwards, so default handling is kept for every button.
    if (event->button() == Qt::RightButton) emit rechtsGeklickt();
    QWidget::mousePressEvent(event);
}

TitelFenster::TitelFenster()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setFixedSize(450, 300);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new TitelBild(this));
    setCursor(Qt::WaitCursor);
}

void TitelFenster::zeigen() {
    // Without a primary screen, the window stays where the window system puts it.
    if (QScreen* s = QApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    show();
    // repaint paints at once and processEvents lets the window system show the window before
    // control returns. The picture is therefore visible even if the event loop does not run for a
    // while afterwards.
    repaint();
    QApplication::processEvents();
}

InfoDialog::InfoDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("InfoDialog"));
    setWindowTitle(QStringLiteral("Info"));
    auto* l = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("<b>Kugelwerk BL</b>"));
    QFont f = name->font();
    // The name is set four points larger than the label's default font.
    f.setPointSize(f.pointSize() + 4);
    name->setFont(f);
    l->addWidget(name);
    l->addWidget(new QLabel(QStringLiteral("Version ") +
                            QString::fromStdString(version_text(kProgrammVersion))));
    auto* bild = new TitelBild;
    l->addWidget(bild);
    auto* text = new QLabel(QStringLiteral(
        "Wenn Sie Anregungen haben oder Fehler in dieser Version finden, dann verwenden Sie bitte "
        "den Fehlerreport unter"));
    text->setWordWrap(true);
    l->addWidget(text);
    auto* link = new QLabel(
        QStringLiteral("<a href=\"%1\">%1</a>").arg(QString::fromLatin1(kFehlerreportAdresse)));
    link->setObjectName(QStringLiteral("FehlerreportLink"));
    // Qt does not follow the link by itself; the handler below opens the activated URL with the
    // desktop's default handler.
    link->setOpenExternalLinks(false);
    connect(link, &QLabel::linkActivated, this,
            [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
    l->addWidget(link);
    auto* knoepfe = new QDialogButtonBox;
    knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    l->addWidget(knoepfe);
    // Signal-to-signal connection: the dialog re-emits the click without handling it itself.
    connect(bild, &TitelBild::rechtsGeklickt, this, &InfoDialog::groessenanzeigeAn);
}

}  // namespace kw::ui
