po prostu wybierz losowo
numer losu nigdy jeszcze niewylosowany
ostatnie 6 cyfr numeru losu nigdy niewylosowane
ostatnie 5 cyfr numeru losu nigdy niewylosowane
ostatnie 4 cyfry numeru losu nigdy niewylosowane
