// The upper library of the layer check's test tree.
#pragma once

int oben();
