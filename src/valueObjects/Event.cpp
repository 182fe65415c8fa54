#include "valueObjects/Event.h"
