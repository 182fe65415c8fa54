#include "cindervalelocal.h"

cindervalelocal::cindervalelocal(QObject* parent) : QObject(parent) {}
void cindervalelocal::start() {}
