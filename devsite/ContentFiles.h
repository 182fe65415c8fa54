#pragma once
// Helpers shared by the site's content parts: their JSON files and their record arguments.
#include <cstddef>
#include <optional>
#include <vector>

#include <QJsonObject>
#include <QString>

#include "RecordTypes.h"
#include "platform/core/Value.h"

namespace cvl::devsite {

// The JSON object in fileName under dataDirectory, or none when there is no such file (a data
// directory without it, e.g. a test's own small site, has none of that content). Throws
// std::runtime_error when the file cannot be read or is not a JSON object.
std::optional<QJsonObject> readContentFile(const QString& dataDirectory, const char* fileName);

// Argument i as a record of the type: an object of that class or of none. Throws a Fault
// otherwise, or when a property's value fits no kind.
QJsonObject recordArg(const RecordType& type, const std::vector<Value>& args, std::size_t i);

}  // namespace cvl::devsite
