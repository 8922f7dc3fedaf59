// The upper folder of the layer check's test tree.
#pragma once

int oben();
