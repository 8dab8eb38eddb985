/*
 * Builds one horizontal row per call. Each text part becomes a new label, each widget part is
 * added as it is, and a trailing stretch keeps everything to the left.
 */
#include "ui/sentence_row.h"

#include <QHBoxLayout>
#include <QLabel>

namespace kw::ui {

void satz(QBoxLayout* layout, std::initializer_list<Satzteil> teile) {
    auto* z = new QHBoxLayout;
    for (const Satzteil& t : teile) {
        if (std::holds_alternative<const char*>(t))
            z->addWidget(new QLabel(QString::fromUtf8(std::get<const char*>(t))));
        else
            z->addWidget(std::get<QWidget*>(t));
    }
    z->addStretch(1);
    layout->addLayout(z);
}

}  // namespace kw::ui
