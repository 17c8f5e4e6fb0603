// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultLineDelegate.h"

#include "results/ResultsModel.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace wem::app {

namespace {

constexpr qreal kMarkRadius = 3.5;
constexpr int kReasonIndent = 28; // under the line's words, past its symbol
constexpr int kReasonGap = 2;
const QColor kReasonColour(70, 70, 90);

QString reasonOf(const QModelIndex& index) {
    return index.data(ResultsModel::ReasonRole).toString();
}

} // namespace

ResultLineDelegate::ResultLineDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view), m_view(view) {}

QFont ResultLineDelegate::reasonFont(const QStyleOptionViewItem& option) const {
    QFont font = option.font;
    font.setItalic(true);
    return font;
}

// The width the view gives its lines: its viewport's, as it is with its vertical scroll
// bar, so that the lines keep their height when the sentences make the bar appear.
int ResultLineDelegate::usableWidth() const {
    const QScrollBar* bar = m_view->verticalScrollBar();
    const int barWidth =
        bar->isVisible() ? 0 : m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return m_view->viewport()->width() - barWidth;
}

// The line alone: in a view that wraps its lines, as high as its words need at its width.
QSize ResultLineDelegate::lineSize(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem line = option;
    if (line.features.testFlag(QStyleOptionViewItem::WrapText)) {
        line.rect = QRect(0, 0, std::max(1, usableWidth() - kMarkMargin), 1);
    }
    return QStyledItemDelegate::sizeHint(line, index) + QSize(kMarkMargin, 0);
}

// Where the sentences go, below the line: wrapped to the width of the view.
QRect ResultLineDelegate::reasonRect(const QStyleOptionViewItem& option,
                                     const QString& reason) const {
    const int left = kMarkMargin + kReasonIndent;
    const int width = std::max(120, usableWidth() - left - 6);
    const QFontMetrics metrics(reasonFont(option));
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, reason);
    return {left, 0, width, needed.height() + kReasonGap};
}

void ResultLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem line = option;
    line.rect.setLeft(option.rect.left() + kMarkMargin);
    const QString reason = reasonOf(index);
    if (!reason.isEmpty()) {
        line.rect.setHeight(lineSize(option, index).height());
    }
    QStyledItemDelegate::paint(painter, line, index);
    painter->save();
    if (!reason.isEmpty()) {
        const QRect place =
            reasonRect(option, reason).translated(option.rect.left(), line.rect.bottom() + 1);
        const bool chosen = option.state.testFlag(QStyle::State_Selected);
        if (chosen) {
            painter->fillRect(QRect(line.rect.left(), place.top(), option.rect.width(),
                                    option.rect.bottom() - place.top() + 1),
                              option.palette.highlight());
        }
        painter->setFont(reasonFont(option));
        painter->setPen(chosen ? option.palette.highlightedText().color() : kReasonColour);
        painter->drawText(place, Qt::TextWordWrap | Qt::AlignLeft, reason);
    }
    const QVariant mark = index.data(ResultsModel::MarkColourRole);
    if (mark.isValid()) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(mark.value<QColor>());
        painter->drawEllipse(
            QPointF(option.rect.left() + kMarkMargin / 2.0, line.rect.center().y()), kMarkRadius,
            kMarkRadius);
    }
    painter->restore();
}

QSize ResultLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QSize size = lineSize(option, index);
    const QString reason = reasonOf(index);
    if (reason.isEmpty()) {
        return size;
    }
    const QRect place = reasonRect(option, reason);
    return {std::max(size.width(), place.right()), size.height() + place.height()};
}

} // namespace wem::app
