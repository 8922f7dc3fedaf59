// The middle library of the layer check's test tree of direct dependencies.
#pragma once

int mitte();
