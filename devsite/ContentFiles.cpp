#include "ContentFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <stdexcept>
#include <string>

#include "Gateway.h"

namespace cvl::devsite {

std::optional<QJsonObject> readContentFile(const QString& dataDirectory, const char* fileName) {
    QFile file(QDir(dataDirectory).filePath(QLatin1String(fileName)));
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string(fileName) + " cannot be read");
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw std::runtime_error(std::string(fileName) + " is not a JSON object");
    return doc.object();
}

QJsonObject recordArg(const RecordType& type, const std::vector<Value>& args, std::size_t i) {
    const ObjectPtr* o = args[i].get<ObjectPtr>();
    if (!o || !*o || !((*o)->className().empty() || (*o)->className() == type.className))
        throw badArgument(i, ("a " + std::string(type.className)).c_str());
    try {
        return readRecord(type, **o);
    } catch (const std::invalid_argument& e) {
        throw Fault{"Server.BadArguments", e.what()};
    }
}

}  // namespace cvl::devsite
