// The upper library of the layer check's test tree of direct dependencies.
#pragma once

int oben();
