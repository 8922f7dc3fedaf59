// The lower folder of the layer check's test tree.
#pragma once

int unten();
