/*
 * Shows a Grid in a table and lets the user edit it. GridModel holds the Grid and gives Qt each
 * cell's text. GridDelegate paints every cell straight from the Grid and builds the editor each
 * column asks for. GridView keeps the fixed rows and columns in view with three more table views
 * laid over its viewport: kopf_, spalten_ and ecke_. They share its model and delegate code, and
 * feste_anordnen places them again after every scroll, column resize and geometry update. indexAt,
 * scrollTo, moveCursor and the mouse handlers take these overlays and the page's cursor rule into
 * account. setGrid swaps the whole grid, then formen sizes all four views alike.
 */
#include "ui/grid_widget.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <string>
#include <unordered_map>

#include "ui/kickoff_editors.h"
#include "ui/qt_text.h"

namespace kw::ui {

// ---- model ---------------------------------------------------------------

void GridModel::setGrid(Grid grid) {
    // The reset around the swap makes every view on this model (the body and the three overlays)
    // drop its old indexes and read the counts again.
    beginResetModel();
    grid_ = std::move(grid);
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows and columns, so any valid parent has none.
    return parent.isValid() ? 0 : grid_.row_count();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.col_count();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Cell& c = grid_.at(index.row(), index.column());
    switch (role) {
        // Display and edit both give the cell text, converted with qs. Colours, fonts and
        // alignment are left empty because the delegate paints from the Grid itself.
        case Qt::DisplayRole:
        case Qt::EditRole:
            return qs(c.text);
        default:
            return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    Cell& c = grid_.at(index.row(), index.column());
    // The text is converted back with cp. dataChanged repaints the cell, and cellEdited tells the
    // page the user changed it.
    c.text = cp(value.toString());
    emit dataChanged(index, index);
    emit cellEdited(index.row(), index.column());
    return true;
}

void GridModel::setText(int row, int col, const std::string& text) {
    // Writes outside the grid are ignored without notice.
    if (row < 0 || row >= grid_.row_count() || col < 0 || col >= grid_.col_count()) return;
    grid_.at(row, col).text = text;
    // Only dataChanged and no cellEdited, so a page writing back does not look like a user edit.
    emit dataChanged(index(row, col), index(row, col));
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Fixed cells are enabled but neither selectable nor editable, so neither the selection nor an
    // editor lands on them.
    if (grid_.is_fixed(index.row(), index.column())) return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A cell is editable only where its data says so; on other cells the edit triggers do nothing.
    if (grid_.at(index.row(), index.column()).editable) f |= Qt::ItemIsEditable;
    return f;
}

// ---- editing -------------------------------------------------------------

namespace {

// There is one instance per view (the body and each overlay), and each reads the grid, hooks and
// editor kinds of the same GridView.
class GridDelegate : public QStyledItemDelegate {
  public:
    explicit GridDelegate(GridView* view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& i) const override {
        const Grid& g = view_->grid();
        const bool fixed = g.is_fixed(i.row(), i.column());
        // A fixed cell never draws as selected, whatever state the style passes in.
        const bool selected = !fixed && (opt.state & QStyle::State_Selected);
        male_zelle(*p, opt.rect, g.at(i.row(), i.column()), fixed, selected, opt.palette, opt.font);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& opt,
                          const QModelIndex& i) const override {
        // The default first value is an empty QString for an empty cell, otherwise the cell's
        // text. Both are set values, so the editor opens either way.
        std::optional<QString> start = view_->text(i.row(), i.column()).empty()
                                           ? QString()
                                           : qs(view_->text(i.row(), i.column()));
        // The page hook replaces the default. When it gives nothing, returning nullptr makes Qt
        // open no editor, so editing that cell is refused.
        if (view_->editorStart) {
            start = view_->editorStart(i.row(), i.column());
            if (!start) return nullptr;
        }
        switch (view_->editorArt(i.column())) {
            case ZellEditor::Datum: {
                auto* e = new DatumEditor(parent);
                e->setText(*start);
                e->selectAll();
                return e;
            }
            case ZellEditor::Uhrzeit: {
                auto* e = new UhrzeitEditor(parent);
                e->setText(*start);
                e->selectAll();
                return e;
            }
            case ZellEditor::Auswahl: {
                auto* e = new QComboBox(parent);
                if (view_->auswahl) e->addItems(view_->auswahl(i.row(), i.column()));
                // findText gives -1 when the first value is not among the items; std::max with 0
                // then picks the first item.
                e->setCurrentIndex(std::max(0, e->findText(*start)));
                // A choice counts at once, not only when the cell is left.
                auto* self = const_cast<GridDelegate*>(this);
                connect(e, &QComboBox::activated, self, [self, e] {
                    emit self->commitData(e);
                    emit self->closeEditor(e, QAbstractItemDelegate::NoHint);
                });
                return e;
            }
            case ZellEditor::Text:
                break;
        }
        // Text columns get Qt's default editor, which setEditorData fills from the model.
        QWidget* e = QStyledItemDelegate::createEditor(parent, opt, i);
        return e;
    }

    void setEditorData(QWidget* editor, const QModelIndex& i) const override {
        // The date, time and choice editors already hold their first value, so the base class is
        // skipped and does not replace it.
        if (view_->editorArt(i.column()) != ZellEditor::Text) return;  // set in createEditor
        QStyledItemDelegate::setEditorData(editor, i);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& i) const override {
        QString text;
        // The kind of editor is found from its class, not from the column.
        if (auto* d = qobject_cast<DatumEditor*>(editor)) {
            text = d->text();
        } else if (auto* t = qobject_cast<UhrzeitEditor*>(editor)) {
            text = t->text();
        } else if (auto* c = qobject_cast<QComboBox*>(editor)) {
            text = c->currentText();
        } else {
            // The base class writes through setData, which emits cellEdited. editorEnde then gets
            // the text as the model stored it.
            QStyledItemDelegate::setModelData(editor, model, i);
            if (view_->editorEnde)
                view_->editorEnde(i.row(), i.column(), model->data(i).toString());
            return;
        }
        // For the special editors, editorEnde replaces the write: the model is changed here only
        // when no hook is set.
        if (view_->editorEnde)
            view_->editorEnde(i.row(), i.column(), text);
        else
            model->setData(i, text);
    }

    // The kick-off editors show the whole text typed, wider than their cell
    // when it is narrow.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opt,
                              const QModelIndex& i) const override {
        QStyledItemDelegate::updateEditorGeometry(editor, opt, i);
        if (view_->editorArt(i.column()) != ZellEditor::Datum &&
            view_->editorArt(i.column()) != ZellEditor::Uhrzeit)
            return;
        QRect r = opt.rect;
        // Example: a cell 60 px wide with an editor hint of 90 px gives an editor 90 px wide at
        // the cell's place; a cell 120 px wide keeps 120.
        r.setWidth(std::max(r.width(), editor->sizeHint().width()));
        editor->setGeometry(r);
    }

  private:
    GridView* view_;
};

// A view of the grid's fixed cells laid over the viewport of the grid. It
// only paints: clicks and the wheel go through to the grid beneath, which
// knows what lies under the point.
QTableView* feste_ansicht(GridView* grid) {
    // The overlay is a child of the grid and shares its model, so edits and resets show in it at
    // once. It has its own delegate so its cells paint like the body's.
    auto* v = new QTableView(grid);
    v->setModel(grid->gridModel());
    v->setItemDelegate(new GridDelegate(grid));
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    // A minimum of 1 px lets the narrow widths that formen sets be taken as they are, matching the
    // body.
    v->horizontalHeader()->setMinimumSectionSize(1);
    v->verticalHeader()->setMinimumSectionSize(1);
    v->setFrameShape(QFrame::NoFrame);
    // No focus, no selection and no edit triggers: the overlay never takes input itself.
    v->setFocusPolicy(Qt::NoFocus);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Pixel scrolling lets feste_anordnen give the overlay the body's scroll offsets as they are.
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setWordWrap(false);
    v->setAttribute(Qt::WA_TransparentForMouseEvents);
    // It stays hidden until feste_anordnen finds the body scrolled away from the fixed cells.
    v->hide();
    return v;
}

}  // namespace

// ---- view ----------------------------------------------------------------

GridView::GridView(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    // Every row starts at kZeilenhoehe; formen then sets each row's own height.
    verticalHeader()->setDefaultSectionSize(kZeilenhoehe);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed starts editing as soon as the user types on a cell.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // By the pixel, so that the body slides evenly under the fixed rows; the
    // wheel moves three rows.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(kZeilenhoehe);
    setWordWrap(false);

    kopf_ = feste_ansicht(this);
    spalten_ = feste_ansicht(this);
    ecke_ = feste_ansicht(this);
    // Any scroll places the overlays again and copies the new offset into them.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { feste_anordnen(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { feste_anordnen(); });
    // A column border dragged in the body's header is copied to all three overlays, so their
    // columns stay lined up with the body.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int breite) {
        for (QTableView* v : {kopf_, spalten_, ecke_}) v->setColumnWidth(c, breite);
        feste_anordnen();
    });
}

void GridView::setGrid(Grid grid) {
    // The reset clears the current index, so the cursor is kept as (column, row) to set it again.
    const QPoint alt = cursor();
    std::vector<int> breiten;
    // User widths are kept only while the bar is on and the column count stays the same. Example:
    // 7 columns before and after puts the seven dragged widths back over formen's; 7 to 8 columns
    // leaves formen's widths.
    if (spalten_veraenderbar_ && grid.col_count() == model_->grid().col_count())
        for (int c = 0; c < grid.col_count(); ++c) breiten.push_back(columnWidth(c));
    model_->setGrid(std::move(grid));
    formen();
    // Set on the body only; its sectionResized signal copies each width to the overlays.
    for (int c = 0; c < static_cast<int>(breiten.size()); ++c) setColumnWidth(c, breiten[c]);
    // y below 0 means there was no cursor. setCursor clamps to the new grid, so a shorter grid
    // puts the cursor on its last row.
    if (alt.y() >= 0) setCursor(alt.y(), alt.x());
}

void GridView::setSpaltenVeraenderbar(bool on) {
    spalten_veraenderbar_ = on;
    QHeaderView* h = horizontalHeader();
    h->setVisible(on);
    // The bar is 6 px high when shown and takes no height when off.
    h->setFixedHeight(on ? 6 : 0);
    h->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
    h->setSectionsClickable(false);  // the bar only resizes
}

std::vector<int> GridView::spaltenbreiten() const {
    const Grid& g = model_->grid();
    // The grid's own widths are the start; they are only ever widened.
    std::vector<int> breiten = g.col_widths;
    // Many cells share their text (numbers, marks): each is measured once.
    std::unordered_map<std::string, int> gemessen;
    for (int r = 0; r < g.row_count(); ++r) {
        for (int c = 0; c < g.col_count(); ++c) {
            const Cell& z = g.at(r, c);
            // A column of no width is one the grid hides.
            if (z.text.empty() || g.col_widths[static_cast<std::size_t>(c)] == 0) continue;
            // The key is prefixed with B or N because bold text measures wider, so one text in
            // bold and in plain is measured twice.
            const std::string schluessel = (z.bold ? "B" : "N") + z.text;
            // try_emplace inserts only a new key, so each key is measured once.
            auto [it, neu] = gemessen.try_emplace(schluessel, 0);
            if (neu) it->second = zellen_breite(z, font());
            int& b = breiten[static_cast<std::size_t>(c)];
            // The result is max(b, min(w, max(b, 250))). With b 80: a text width of 120 gives 120,
            // and 400 gives 250. With b 300 and a text of 400 the column stays 300. A text never
            // widens a column past the larger of its grid width and kMaxTextbreite.
            b = std::max(b, std::min(it->second, std::max(b, kMaxTextbreite)));
        }
    }
    return breiten;
}

void GridView::formen() {
    const Grid& g = model_->grid();
    // The widths are computed once and given to the body and all three overlays, so their columns
    // line up.
    const std::vector<int> breiten = spaltenbreiten();
    for (QTableView* v : {static_cast<QTableView*>(this), kopf_, spalten_, ecke_}) {
        for (int c = 0; c < g.col_count(); ++c)
            v->setColumnWidth(c, breiten[static_cast<std::size_t>(c)]);
        for (int r = 0; r < g.row_count(); ++r) {
            // Rows past the end of row_heights get kZeilenhoehe.
            const int h = static_cast<std::size_t>(r) < g.row_heights.size()
                              ? g.row_heights[static_cast<std::size_t>(r)]
                              : kZeilenhoehe;
            v->setRowHeight(r, h);
        }
        // The overlays take the body's grid-line setting.
        v->setShowGrid(showGrid());
    }
    feste_anordnen();
}

int GridView::kopfhoehe() const {
    const Grid& g = model_->grid();
    int h = 0;
    // Sums the body's heights of the first fixed_rows rows, never past the row count. Example:
    // fixed_rows 2 with heights 20 and 40 gives 60.
    for (int r = 0; r < std::min(g.fixed_rows, g.row_count()); ++r) h += rowHeight(r);
    return h;
}

int GridView::spaltenbreite() const {
    const Grid& g = model_->grid();
    int b = 0;
    // Reads the body's widths, so widths the user dragged count too.
    for (int c = 0; c < std::min(g.fixed_cols, g.col_count()); ++c) b += columnWidth(c);
    return b;
}

void GridView::feste_anordnen() {
    // Scroll signals and updateGeometries can arrive during construction, before the overlays
    // exist.
    if (!kopf_) return;  // still being built
    const QRect vp = viewport()->geometry();
    // Capped at the viewport, so an overlay never reaches past it.
    const int hoehe = std::min(kopfhoehe(), vp.height());
    const int breite = std::min(spaltenbreite(), vp.width());
    const int y = verticalScrollBar()->value();
    const int x = horizontalScrollBar()->value();
    // At offset 0 the body's own fixed rows or columns sit in place, so the overlay is shown only
    // once the body is scrolled.
    const bool oben = hoehe > 0 && y > 0;
    const bool links = breite > 0 && x > 0;
    // The header band spans the viewport's width and takes the body's horizontal offset, so its
    // columns stay over the body's.
    kopf_->setGeometry(vp.left(), vp.top(), vp.width(), hoehe);
    kopf_->horizontalScrollBar()->setValue(x);
    kopf_->setVisible(oben);
    spalten_->setGeometry(vp.left(), vp.top(), breite, vp.height());
    // The fixed columns take the body's vertical offset, so their rows stay beside the body's.
    spalten_->verticalScrollBar()->setValue(y);
    spalten_->setVisible(links);
    // The corner is not scrolled; it shows the cells where the fixed rows and columns meet.
    ecke_->setGeometry(vp.left(), vp.top(), breite, hoehe);
    ecke_->setVisible(oben && links);  // made last, it lies on top of the other two
}

void GridView::updateGeometries() {
    // The base class lays out the viewport and scroll bars first; the overlays then use the new
    // viewport.
    QTableView::updateGeometries();
    feste_anordnen();
}

QModelIndex GridView::indexAt(const QPoint& p) const {
    int row = -1, col = -1;
    // A point in the visible header band takes its row from kopf_. Example: with one fixed row of
    // 20 px and the body scrolled 200 px, a click at y 10 hits row 0, not the body row beneath it.
    if (kopf_ && kopf_->isVisible() && p.y() < kopf_->height()) row = kopf_->rowAt(p.y());
    if (spalten_ && spalten_->isVisible() && p.x() < spalten_->width())
        col = spalten_->columnAt(p.x());
    // Neither overlay is hit, so the body answers alone.
    if (row < 0 && col < 0) return QTableView::indexAt(p);
    // A point in one band only takes its row from one view and its column from the other.
    if (row < 0) row = rowAt(p.y());
    if (col < 0) col = columnAt(p.x());
    // A point past the last row or column hits no cell.
    if (row < 0 || col < 0) return {};
    return model_->index(row, col);
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    if (!index.isValid()) return;
    const Grid& g = model_->grid();
    if (index.row() >= g.fixed_rows) {
        // The part of the row hidden under the header band. Example: a 40 px header and a row
        // placed at viewport y 0 give 40, so the body scrolls back 40 px. Nothing happens at
        // offset 0, where the band is hidden.
        const int verdeckt = kopfhoehe() - rowViewportPosition(index.row());
        if (verdeckt > 0 && verticalScrollBar()->value() > 0)
            verticalScrollBar()->setValue(verticalScrollBar()->value() - verdeckt);
    }
    if (index.column() >= g.fixed_cols) {
        const int verdeckt = spaltenbreite() - columnViewportPosition(index.column());
        if (verdeckt > 0 && horizontalScrollBar()->value() > 0)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - verdeckt);
    }
}

std::string GridView::text(int row, int col) const {
    const Grid& g = model_->grid();
    // A cell outside the grid reads as an empty text.
    if (row < 0 || row >= g.row_count() || col < 0 || col >= g.col_count()) return {};
    return g.at(row, col).text;
}

void GridView::setText(int row, int col, const std::string& text) {
    model_->setText(row, col, text);
}

void GridView::setWholeRowSelection(bool on) {
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

QPoint GridView::cursor() const {
    const QModelIndex i = currentIndex();
    // x is the column and y the row.
    return i.isValid() ? QPoint(i.column(), i.row()) : QPoint(-1, -1);
}

void GridView::setCursor(int row, int col) {
    const Grid& g = model_->grid();
    if (g.row_count() == 0 || g.col_count() == 0) return;
    // The cursor is clamped into the body. Example: 1 fixed row and 10 rows turns row -5 into 1
    // and row 99 into 9. The std::min keeps the lower bound at or below the upper when every row
    // is fixed.
    row = std::clamp(row, std::min(g.fixed_rows, g.row_count() - 1), g.row_count() - 1);
    col = std::clamp(col, std::min(g.fixed_cols, g.col_count() - 1), g.col_count() - 1);
    setCurrentIndex(model_->index(row, col));
}

void GridView::setEditor(int col, ZellEditor art) {
    // Columns in between are filled with Text. Example: setEditor(3, Datum) on an empty list gives
    // Text, Text, Text, Datum.
    if (col >= static_cast<int>(editoren_.size()))
        editoren_.resize(static_cast<std::size_t>(col) + 1, ZellEditor::Text);
    editoren_[static_cast<std::size_t>(col)] = art;
}

ZellEditor GridView::editorArt(int col) const {
    return col >= 0 && col < static_cast<int>(editoren_.size())
               ? editoren_[static_cast<std::size_t>(col)]
               : ZellEditor::Text;
}

int GridView::naturalWidth() const {
    // The frame counts on both sides, and the hidden vertical header adds nothing.
    int w = 2 * frameWidth();
    for (int c = 0; c < model_->columnCount(); ++c) w += columnWidth(c);
    return w;
}

int GridView::naturalHeight() const {
    int h = 2 * frameWidth();
    // The resize bar adds its 6 px when shown.
    if (!horizontalHeader()->isHidden()) h += horizontalHeader()->height();
    for (int r = 0; r < model_->rowCount(); ++r) h += rowHeight(r);
    return h;
}

QModelIndex GridView::regel_anwenden(const QModelIndex& nach) const {
    if (!nach.isValid()) return nach;
    const Grid& g = model_->grid();
    QModelIndex ziel = nach;
    if (g.is_fixed(ziel.row(), ziel.column())) {
        // A target on a fixed cell is moved into the body. Example: 1 fixed row and 1 fixed column
        // turn (0, 3) into (1, 3).
        ziel = model_->index(std::max(ziel.row(), std::min(g.fixed_rows, g.row_count() - 1)),
                             std::max(ziel.column(), std::min(g.fixed_cols, g.col_count() - 1)));
    }
    if (!regel_) return ziel;
    const auto p = regel_(cursor(), QPoint(ziel.column(), ziel.row()));
    // The rule refused the move: the current index is returned, so the cursor stays where it is.
    if (!p) return currentIndex();
    return model_->index(p->y(), p->x());
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // For keyboard moves the base class finds the target, and the fixed cells and the page rule
    // then decide.
    return regel_anwenden(QTableView::moveCursor(action, modifiers));
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex i = indexAt(event->position().toPoint());
    // A press on a fixed cell only emits the signal; the cursor and selection stay, and focus is
    // taken so keys then go to the grid.
    if (i.isValid() && model_->grid().is_fixed(i.row(), i.column())) {
        emit fixedCellPressed(i.row(), i.column());
        setFocus(Qt::MouseFocusReason);
        return;
    }
    const QModelIndex ziel = regel_anwenden(i);
    // When the target changed, the current cell is set directly and the base handler is skipped,
    // so no selection or editor starts on the refused cell. An unchanged target goes through the
    // base handler as usual.
    if (ziel != i) {
        setFocus(Qt::MouseFocusReason);
        if (ziel.isValid()) setCurrentIndex(ziel);
        return;
    }
    QTableView::mousePressEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The cell is looked up before the base handler runs, which may open an editor. Fixed cells
    // emit nothing.
    const QModelIndex i = indexAt(event->position().toPoint());
    QTableView::mouseDoubleClickEvent(event);
    if (i.isValid() && !model_->grid().is_fixed(i.row(), i.column()))
        emit cellDoubleClicked(i.row(), i.column());
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The signal fires only for a real move to a valid cell.
    if (current.isValid() && current != previous) emit cursorMoved(current.row(), current.column());
}

}  // namespace kw::ui
