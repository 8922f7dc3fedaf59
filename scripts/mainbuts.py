#!/usr/bin/env python3
"""Draws the icon bitmap of the index sheet's bars (Mainbuts.bmp): per entry one column of three
icons (normal at y 1, hovered at y 38, inactive at y 75), 35 x 36 pixels (the calculate entry
44 x 36), each a framed button with a short caption."""
import struct
import sys

FONT = {  # 5 x 7 pixel letters, rows top to bottom, bit 4 leftmost
    'A': [14, 17, 17, 31, 17, 17, 17], 'B': [30, 17, 17, 30, 17, 17, 30], 'C': [14, 17, 16, 16, 16, 17, 14],
    'D': [30, 17, 17, 17, 17, 17, 30], 'E': [31, 16, 16, 30, 16, 16, 31], 'F': [31, 16, 16, 30, 16, 16, 16],
    'H': [17, 17, 17, 31, 17, 17, 17], 'I': [14, 4, 4, 4, 4, 4, 14], 'K': [17, 18, 20, 24, 20, 18, 17],
    'L': [16, 16, 16, 16, 16, 16, 31], 'N': [17, 25, 21, 19, 17, 17, 17], 'O': [14, 17, 17, 17, 17, 17, 14],
    'P': [30, 17, 17, 30, 16, 16, 16], 'R': [30, 17, 17, 30, 20, 18, 17], 'S': [15, 16, 16, 14, 1, 1, 30],
    'T': [31, 4, 4, 4, 4, 4, 4], 'V': [17, 17, 17, 17, 17, 10, 4], 'W': [17, 17, 17, 21, 21, 21, 10],
    'X': [17, 17, 10, 4, 10, 17, 17], '?': [14, 17, 1, 2, 4, 0, 4], 'J': [1, 1, 1, 1, 17, 17, 14],
    'G': [14, 17, 16, 23, 17, 17, 15], 'U': [17, 17, 17, 17, 17, 17, 14],
}
ENTRIES = [(1, 35, 'OPT'), (37, 35, 'PL'), (73, 35, 'KOE'), (109, 35, 'ST'), (181, 35, 'EW'),
           (217, 35, 'LB'), (253, 44, 'CALC'), (298, 35, 'DR'), (334, 35, '?'), (370, 35, 'END'),
           (442, 35, 'X'), (478, 35, '?'), (514, 35, 'OK'), (586, 35, 'SAV'), (622, 35, 'FUS')]
W, H = 660, 112
TRANSPARENT = (192, 192, 192)
img = [[TRANSPARENT] * W for _ in range(H)]


def rect(x1, y1, x2, y2, c):
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            img[y][x] = c


def text(x, y, s, c):
    for ch in s:
        rows = FONT.get(ch, FONT['?'])
        for j, r in enumerate(rows):
            for i in range(5):
                if r & (16 >> i):
                    img[y + j][x + i] = c
        x += 6


STATES = [  # face, light edge, dark edge, text
    ((229, 175, 113), (255, 230, 180), (97, 76, 52), (46, 36, 24)),
    ((255, 214, 150), (255, 255, 230), (97, 76, 52), (129, 0, 0)),
    ((200, 190, 175), (225, 220, 210), (150, 140, 130), (150, 140, 130)),
]
for x0, w, label in ENTRIES:
    for k, y0 in enumerate((1, 38, 75)):
        face, light, dark, ink = STATES[k]
        rect(x0, y0, x0 + w - 1, y0 + 35, face)
        rect(x0, y0, x0 + w - 1, y0, light)
        rect(x0, y0, x0, y0 + 35, light)
        rect(x0, y0 + 35, x0 + w - 1, y0 + 35, dark)
        rect(x0 + w - 1, y0, x0 + w - 1, y0 + 35, dark)
        tw = len(label) * 6 - 1
        text(x0 + (w - tw) // 2, y0 + 14, label, ink)

row = (W * 3 + 3) & ~3
data = bytearray()
for y in range(H - 1, -1, -1):
    line = bytearray()
    for (r, g, b) in img[y]:
        line += bytes((b, g, r))
    line += b'\0' * (row - W * 3)
    data += line
header = b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54)
info = struct.pack('<IiiHHIIiiII', 40, W, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
with open(sys.argv[1] if len(sys.argv) > 1 else 'Mainbuts.bmp', 'wb') as f:
    f.write(header + info + data)
