#include "valueObjects/ClasifiedCatagoriesSecoundLevel.h"
