// The grid every page uses: it shows a kw::Grid (texts, colours, alignment,
// bold, line breaks, <SUB> markup, column widths, fixed header rows and
// columns with the button face), lets the user edit the cells the data marks
// editable, with date and time editors where a page wants them, and lets the
// page veto or redirect cursor moves.
#pragma once

#include <QAbstractTableModel>
#include <QPoint>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <optional>
#include <vector>

#include "raster/cell_painter.h"
#include "views/grid.h"

namespace kw::ui {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    void setGrid(Grid grid);
    const Grid& grid() const { return grid_; }
    Grid& grid() { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The headers of the view stay empty: the grid's own fixed rows are its
    // headers.
    QVariant headerData(int, Qt::Orientation, int) const override { return {}; }

    // Changes one cell's text without the edit signal (a page writing back).
    void setText(int row, int col, const std::string& cp1252);

  signals:
    // The user changed the text of a cell through an editor.
    void cellEdited(int row, int col);

  private:
    Grid grid_;
};

// Where the cursor may go: given the current cell and the wanted one, the
// cell to go to instead, or nothing to stay.
using CursorRegel = std::function<std::optional<QPoint>(QPoint von, QPoint nach)>;

enum class ZellEditor { Text, Datum, Uhrzeit, Auswahl };

class GridView : public QTableView {
    Q_OBJECT
  public:
    explicit GridView(QWidget* parent = nullptr);

    void setGrid(Grid grid);
    const Grid& grid() const { return model_->grid(); }
    GridModel* gridModel() const { return model_; }

    int rows() const { return model_->grid().row_count(); }
    std::string text(int row, int col) const;
    void setText(int row, int col, const std::string& cp1252);

    // Whole rows are selected instead of single cells.
    void setWholeRowSelection(bool on);
    // The cursor cell (row, column of the grid), (-1, -1) when none.
    QPoint cursor() const;
    void setCursor(int row, int col);
    int selectedRow() const { return cursor().y(); }

    void setCursorRegel(CursorRegel regel) { regel_ = std::move(regel); }

    // Editors per column; `start` gives the editor's first value as text (or
    // refuses the editor with nothing), `ende` receives the text the user
    // chose. Without hooks the cell text is edited.
    void setEditor(int col, ZellEditor art);
    std::function<std::optional<QString>(int row, int col)> editorStart;
    std::function<void(int row, int col, const QString& text)> editorEnde;
    ZellEditor editorArt(int col) const;
    // The items of a drop-down editor (ZellEditor::Auswahl) of a cell.
    std::function<QStringList(int row, int col)> auswahl;

    // The user may drag the column borders in a thin bar above the grid;
    // widths he set stay while the grid keeps its number of columns.
    void setSpaltenVeraenderbar(bool on);

    // Height of one body row in pixels.
    static constexpr int kZeilenhoehe = 20;

    // A column is as wide as the grid gives it, wider where a text of the
    // font shown would be cut, but not wider than this for the text's sake.
    static constexpr int kMaxTextbreite = 250;
    // Width that shows every column without a horizontal scroll bar.
    int naturalWidth() const;
    // Height that shows every row without a vertical scroll bar.
    int naturalHeight() const;

    // A point of the viewport: the fixed cells stay in view above and left
    // of the scrolled body, and are what a click there hits.
    QModelIndex indexAt(const QPoint& point) const override;
    // Scrolls a body cell into view clear of the fixed rows and columns.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  signals:
    void cellDoubleClicked(int row, int col);
    void fixedCellPressed(int row, int col);
    void cursorMoved(int row, int col);

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    QModelIndex regel_anwenden(const QModelIndex& nach) const;
    // The widths the grid gives, widened to the texts.
    std::vector<int> spaltenbreiten() const;
    void formen();
    // Height of the fixed rows, width of the fixed columns.
    int kopfhoehe() const;
    int spaltenbreite() const;
    // Places and shows the views of the fixed cells as far as the body is
    // scrolled away from them.
    void feste_anordnen();

    GridModel* model_;
    // Views of the same cells over the viewport: the fixed rows (kopf_), the
    // fixed columns (spalten_), and both where they meet (ecke_).
    QTableView* kopf_ = nullptr;
    QTableView* spalten_ = nullptr;
    QTableView* ecke_ = nullptr;
    CursorRegel regel_;
    bool spalten_veraenderbar_ = false;
    std::vector<ZellEditor> editoren_;
};

}  // namespace kw::ui
