Rozkład liczb
Losowania
Suma liczb
Jak często wylosowano poszczególne wartości Superzahl?
Przy ilu zgodnych liczbach zatrzymać?
Test zakładu
Znaleziono trafienie dnia:
Kontynuować?
Znaleziono losowanie
Pary
znaleziono
Trójki
Kupon nr 
Rozkład sum liczb
Suma liczb
Czwórki
Zatrzymaj
Obliczanie: 
tworzenie par
tworzenie trójek
tworzenie czwórek
liczby zaległe
liczby sąsiednie z ostatniego losowania
Rozpoczęcie obliczania zakładów
Zakład
Zmień parametry, aby obliczyć 12 zakładów
Zakłady zostały obliczone na nowo
Dane losowań
Która liczba jest zaległa, czyli od ilu losowań nie została wylosowana?
Rozkład liczb zakładu
Twoja szczęśliwa liczba
Podaj swoją szczęśliwą liczbę dla generatora losowego!
Twoja szczęśliwa liczba to teraz 
Obecne ustawienia dały w sob. lub śr.
Błąd przy wprowadzaniu liczby losowej
Liczby
Wybierz liczby do obliczeń
Wysyłanie kuponu online
Która Superzahl najdłużej nie była losowana?
Porównaj wynik losowania
Trafienia w losowaniach z bazy danych
Jak często w następnym losowaniu padły podobne liczby
Jak często w drugim kolejnym losowaniu padły podobne liczby
Jak często w trzecim kolejnym losowaniu padły podobne liczby
Liczba liczb pierwszych na zakład przy
to liczby pierwsze
Liczba liczb nieparzystych na zakład przy
to nieparzyste
Liczba liczb parzystych na zakład przy
to parzyste
Czy usunąć wszystkie zakłady?
Usunąć wszystkie zakłady?
Superzahl
Numer losu
Numer kuponu?
Nie można utworzyć pliku do przekazania zakładów. Sprawdź uprawnienia programu lub uruchom go jako administrator
Oblicz zakłady
Wczytaj plik zakładów
Usuń wszystkie zakłady
Edytuj zakład
Wpisanie
Analiza historyczna
Wpisz numer losu
Analiza zastąpiła zakłady. Edycja → Cofnij (Ctrl+Z) przywraca Twoje zakłady.
Obliczanie przerwane: zakłady są bez zmian.
Mimo to przyjąć znalezione zakłady? Przy "Nie" zostają poprzednie zakłady.
Poprzednie zakłady zostały zachowane.
Przyjęto wynik częściowy; Edycja → Cofnij (Ctrl+Z) przywraca poprzednie zakłady.
Nieprawidłowa data (DD.MM.RRRR)
Pęk kluczy pulpitu nie odpowiada: hasło zostanie zapisane w pliku ustawień, który możesz czytać tylko Ty.
Dla tego dnia zapisano już losowanie. Zastąpić je?
Zastąpić losowanie?
Hasło nie zostało zapisane: pęk kluczy pulpitu je odrzucił.
Importuj archiwum
Brak losowań od %1 (%2 dni losowań) – aktualizuj skrótem Ctrl+A
Brakuje %1 dni losowań
Publiczne archiwum
Serwer aktualizacji
