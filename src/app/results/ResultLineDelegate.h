// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace wem::app {

// Draws a result line as the list does, after a narrow margin that holds the line's mark
// (ResultsModel::MarkColourRole) as a dot when it has one. In a view that wraps its text a
// line is as high as its words need at the view's width.
class ResultLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kMarkMargin = 12;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace wem::app
