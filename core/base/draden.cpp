/*
 * Takes Qt's ideal thread count, held between 1 and 8.
 */
#include "core/base/draden.h"

#include <QThread>

int rekendraden() { return std::clamp(QThread::idealThreadCount(), 1, 8); }
