#include "trellan/printing/cost_worksheet.h"
