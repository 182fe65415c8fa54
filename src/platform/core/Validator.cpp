#include "platform/core/Validator.h"

namespace cvl {

const std::string& Validator::requiredFieldError() const {
    static const std::string standard = "This field is required.";
    return requiredFieldError_ ? *requiredFieldError_ : standard;
}

void Validator::setRequiredFieldError(std::string message) {
    requiredFieldError_ = std::make_shared<const std::string>(std::move(message));
}

void Validator::setRequiredFieldError(std::shared_ptr<const std::string> message) {
    requiredFieldError_ = std::move(message);
}

ValidationOutcome Validator::validate(const Value& value) const {
    if (check_) {
        ValidationResultsPtr failures = check_(value);
        if (failures && !failures->empty()) return {std::move(failures)};
    }
    if (required_ && value.isAbsent())
        return {std::make_shared<ValidationResults>(
            ValidationResults{ValidationResult{true, "", "", requiredFieldError()}})};
    return {};
}

}  // namespace cvl
