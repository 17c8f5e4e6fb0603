// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultLineDelegate.h"

#include "results/ResultsModel.h"

#include <QAbstractItemView>
#include <QPainter>
#include <algorithm>

namespace wem::app {

namespace {

constexpr qreal kMarkRadius = 3.5;

} // namespace

void ResultLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem line = option;
    line.rect.setLeft(option.rect.left() + kMarkMargin);
    QStyledItemDelegate::paint(painter, line, index);
    const QVariant mark = index.data(ResultsModel::MarkColourRole);
    if (!mark.isValid()) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(mark.value<QColor>());
    painter->drawEllipse(QPointF(option.rect.left() + kMarkMargin / 2.0, option.rect.center().y()),
                         kMarkRadius, kMarkRadius);
    painter->restore();
}

// A view that wraps its lines gets them as high as their words need at its width.
QSize ResultLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem line = option;
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view != nullptr && line.features.testFlag(QStyleOptionViewItem::WrapText)) {
        line.rect = QRect(0, 0, std::max(1, view->viewport()->width() - kMarkMargin), 1);
    }
    return QStyledItemDelegate::sizeHint(line, index) + QSize(kMarkMargin, 0);
}

} // namespace wem::app
