po prostu wybierz losowo
użyj najrzadziej losowanej Superzahl
użyj najdłużej zaległej Superzahl
