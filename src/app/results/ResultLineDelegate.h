// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace wem::app {

// Draws a result line as the list does, after a narrow margin that holds the line's mark
// (ResultsModel::MarkColourRole) as a dot when it has one. In a view that wraps its text a
// line is as high as its words need at the view's width. Under the line, in smaller italic
// letters wrapped to the view's width, the sentences of its explanation while they are
// shown (ResultsModel::ReasonRole).
class ResultLineDelegate : public QStyledItemDelegate {
public:
    explicit ResultLineDelegate(QAbstractItemView* view);

    static constexpr int kMarkMargin = 12;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int usableWidth() const;
    QSize lineSize(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QFont reasonFont(const QStyleOptionViewItem& option) const;
    QRect reasonRect(const QStyleOptionViewItem& option, const QString& reason) const;

    QAbstractItemView* m_view;
};

} // namespace wem::app
