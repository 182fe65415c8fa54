/*
 * Fills the deal screen's labels once, in the constructor, from the record that record() returns.
 * Name and conditions are read by field name, while the value and the end date need the record as
 * a CustomDatatype.
 */
#include "views/dealsDisplay.h"

#include "valueObjects/CustomDatatype.h"
#include "views/eventRows.h"

namespace {

// Gives null for an absent record as well as for one of another type, because dynamic_cast of a
// null pointer is null. Callers therefore test only this result.
const cvl::CustomDatatype* asDeal(const cvl::RecordPtr& record) {
    return dynamic_cast<const cvl::CustomDatatype*>(record.get());
}

}  // namespace

dealsDisplay::dealsDisplay(const Context& context, QObject* parent)
    : EventDetailScreen(context, QStringLiteral("Deal"), parent) {
    heading.setText(shown(field("name")));
    typeLable.setText(QStringLiteral("Today's offer"));
    const auto* deal = asDeal(record());
    // Without a deal this text and the end date stay unset, though their captions are still
    // filled.
    if (deal) typeLable2.setText(QString::fromStdString(cvl::views::dealValueText(deal->deal_type(), deal->dealvalue())));
    hoursLabel.setText(QStringLiteral("Ends"));
    if (deal) hours.setText(QString::fromStdString(cvl::views::dateText(deal->end_date())));
    hoursLabel0.setText(QStringLiteral("Conditions"));
    hours0.setText(shown(field("conditions1")));
    hoursLabel1.setText(QStringLiteral("Show this screen when you order to claim the deal."));
}

QString dealsDisplay::myDate(const QVariant&) const {
    const auto* deal = asDeal(record());
    return deal ? QString::fromStdString(cvl::views::dateText(deal->end_date())) : QString();
}

QString dealsDisplay::myType(const QVariant&) const {
    const auto* deal = asDeal(record());
    return deal ? QString::fromStdString(cvl::views::dealValueText(deal->deal_type(), deal->dealvalue())) : QString();
}
