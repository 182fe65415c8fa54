#pragma once
// A validator over a check function, with a required flag and a required-field message.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace cvl {

// One failure of a check.
struct ValidationResult {
    bool isError = true;
    std::string subField;
    std::string errorCode;
    std::string errorMessage;
};
using ValidationResults = std::vector<ValidationResult>;
using ValidationResultsPtr = std::shared_ptr<ValidationResults>;  // shared: checks cache them

struct ValidationOutcome {
    ValidationResultsPtr failures;  // none when the value passed
    bool passed() const { return !failures; }
};

class Validator {
public:
    // Answers the failures of a value, or an empty list or none when it passes.
    using CheckFunction = std::function<ValidationResultsPtr(const Value&)>;

    Validator() = default;
    explicit Validator(CheckFunction check) : check_(std::move(check)) {}

    bool required() const { return required_; }
    void setRequired(bool required) { required_ = required; }
    const std::string& requiredFieldError() const;
    void setRequiredFieldError(std::string message);
    // Shares the message text, so that many validators cost one copy of it.
    void setRequiredFieldError(std::shared_ptr<const std::string> message);

    // Runs the check function on the value. Its failures are the outcome; when it passes, a
    // required validator still fails an absent value (null or undefined) with the
    // required-field message. Texts, the empty text included, pass the required test.
    ValidationOutcome validate(const Value& value) const;

private:
    CheckFunction check_;
    bool required_ = false;
    std::shared_ptr<const std::string> requiredFieldError_;
};

}  // namespace cvl
