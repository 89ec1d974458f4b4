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
nieznana nazwa ustawienia "%1"
%1 oczekuje %2, a nie "%3"
Źródło losowań oczekuje %1 (Publiczne archiwum) lub %2 (Serwer aktualizacji), a nie "%3"
%1 oczekuje liczby od %2 do %3, a nie "%4"
Kalendarz (Alt+Strzałka w dół)
Strony
Strony obliczeń
Dołączone losowania zostały utworzone jako "%1".
Nie znaleziono: %1
Plik "%1" nie istnieje.
Nie otwarto: %1
Żaden program pulpitu nie otworzył "%1". Otwórz ręcznie.
%1 z %2 losowań
Zatrzymuje trwającą analizę (także klawiszem Esc).
Analiza zatrzymana po %1 z %2 losowań: brak raportu.
Nie udało się obliczyć statystyki.
Wykres: rozkład liczb
Wykres: liczby zaległe
Wykres: pary
Wykres: trójki
Wykres: czwórki
Wykres: liczby pierwsze na zakład
Wykres: liczby parzyste na zakład
Wykres: liczby nieparzyste na zakład
Wykres: sumy liczb
Suma liczb od
Suma liczb do
Liczba %1
Liczba %1 wchodzi do obliczeń z wagą %2
Zakład ma %1 liczb: najpierw usuń inną liczbę.
Lista wartości (*.qvl)
Ustalono %1 z %2 liczb: "Zatrzymaj" ustala następną.
Najpierw wczytaj dane losowań
Wyszukiwanie zakończone po %1 losowaniach.
Trafienia zakładów w %1 losowaniach
Trafienia: %1 – %2 razy
Przeszukano losowań: %1; trafienia (min. %3): %2 razy.
 Stopnie wygranych: %1.
przed pierwszym losowaniem
Przed %1 stopnie wygranych są znane tylko dla 6 trafień
sprawdzono bez Zusatzzahl
sprawdzono bez Superzahl
Stopień wygranej %1: %2
brak daty.
data %1 nie mieści się między 09.10.1955 a dniem dzisiejszym.
%1 zamiast sześciu liczb wygrywających.
Zusatzzahl %1 jest też liczbą wygrywającą.
data %1 występuje kilka razy z różnymi liczbami (miejsca: %2).
Nieprawidłowy JSON na pozycji %1 (%2).
Brak listy losowań "data".
nie jest to obiekt z losowaniem.
%1 (wpis %2).
nie jest to obiekt z wartością
%1 występuje dwa razy
wartość bez "variable"
Pól: %1 zamiast %2.
Rozmiar danych: %1 B; archiwum może mieć najwyżej %2 B.
Plik jest pusty.
archiwum
Liczby wygrywające
1 nowe losowanie
Nowe losowania: %1
 do %1
… i jeszcze %1.
Wczytywanie archiwum z %1 …
Serwer odpowiada %1 %2
Odpowiedź z %1 nie jest czytelnym archiwum: %2
Aktualizacja przerwana: %1; nic nie zostało zapisane.
Aktualizacja zatrzymana: nic nie zostało zapisane.
Brak nowych losowań: baza danych jest aktualna (%1).
Wpis %1: %2
nieprawidłowa data.
liczb wygrywających nie jest sześć.
data %1 nie następuje po %2.
W programie brakuje dołączonej listy losowań.
Data nie jest dniem z lat 1955–2100.
Ten dzień jest już zapisany.
Losowanie znajduje się po późniejszym (%1).
Rekord %1 (%2): %3
Plik nie jest otwarty (%1).
Nie znaleziono pliku.
Nie można otworzyć pliku (%1).
Nie można utworzyć pliku (%1).
Odczyt poza końcem pliku (rekord %1).
Błąd odczytu (%1).
Błąd zapisu (%1).
Nie udało się zapisać danych na dysku (%1).
Błąd zapisu przy zamykaniu (%1).
Serwer odpowiada na zapytanie dla %1 kodem %2 %3.
Bez gwarancji poprawności liczb!
Odpowiedź dla %1 nie jest losowaniem.
Zapisano 1 nowe losowanie
Zapisano nowe losowania: %1
 Nadal bez losowania: %1; następna aktualizacja zapyta ponownie.
Aktualizacja przerwana: %1 %2.
Aktualizacja zatrzymana: %1.
Brak nowych losowań: baza danych jest aktualna.
. Bez gwarancji poprawności liczb!
Odczyt poza końcem pliku: plik nie zawiera żadnego losowania.
"%1" zawiera %2 uszkodzone losowanie.
"%1" zawiera uszkodzone losowania: %2.
Aktualizacja przerwana: nie udało się zmienić pliku losowań.
Archiwum (*.json *.csv *.txt);;Wszystkie pliki (*)
Zapisano losowanie z dnia %1.
Usuń losowanie
Usunięto losowanie z dnia %1.
Plik kończy się w środku rekordu (%1 B).
Liczby wygrywające muszą mieścić się w zakresie od 1 do 49.
Sześć liczb wygrywających musi być różnych.
Zusatzzahl musi mieścić się w zakresie od 0 do 49.
Superzahl musi mieścić się w zakresie od 0 do 9.
Każda cyfra Spiel 77 i Super 6 musi mieścić się w zakresie od 0 do 9.
%1: %2, Zusatzzahl %3, Superzahl %4, Spiel 77 %5, Super 6 %6
Plik nie zawiera losowania z dnia %1.
Liczba wygrywająca %1
Zusatzzahl
Superzahl
%1, cyfra %2
Spiel 77
Super 6
Data losowania
Zusatzzahl (– gdy brak: losowania od 04.05.2013 nie mają Zusatzzahl)
Sprawdź teraz zakład, a potem możesz go wysłać!
 nie otwiera się? => Włącz stronę z linkami!
Zainstalować Brennwalds Klickwerk?
Zainstalować teraz Klickwerk?
Skrypt Brennwalds Click Script (*.qcs)
Nie udało się uruchomić Klickwerk (%1).
Uruchomiono Klickwerk z %1.
Serwer nie dostarczył prawidłowego adresu internetowego do wysłania kuponu.
Link do wysłania kuponu miałby %1 zn. (najwyżej %2).
Numer losu, cyfra %1
Nr losu wylosowano dnia %1 w Super 6
Nr losu wylosowano dnia %1 w Spiel 77
Numer losu nigdy nie został wylosowany jako liczba wygrywająca Super6 ani Spiel 77
Cena w dniu %1 nieznana
%1 (%2 %3 po %4)
Nazwa użytkownika w portalu
Hasło w portalu
Plik Brennwalds Click-Script
Serwer proxy %1 jest nieosiągalny
dane nie są w podanym formacie
Nie udało się rozpakować odpowiedzi z %1 (Content-Encoding "%2"): %3
Przekroczono limit czasu: serwer %1 nie odpowiedział
Połączenie odrzucone: pod adresem %1 nie odpowiada żaden serwer
Nie znaleziono serwera %1
Serwer %1 przedwcześnie zakończył połączenie
Zbyt wiele przekierowań z %1
Odpowiedź z %1 jest uszkodzona (%2)
Błąd sieci przy %1 (%2)
Przekroczono limit czasu: odpowiedź z %1 trwała dłużej niż %2 s
Odpowiedź z %1 przekracza %2 B
Błąd zapisu (%1); plik pozostaje bez zmian.
Nie można zastąpić pliku (%1); pozostaje bez zmian.
Nie można utworzyć katalogu.
Rozmiar pliku: %1 B; %2 może mieć najwyżej %3 B.
plik tekstowy tego programu
Liczba pierwsza
nie jest liczbą pierwszą
Wykres
Oś od %1
Superzahl %1: wylosowano %2 razy
Superzahl %1: zaległa od %2 losowań
Cyfra %1: wylosowano %2 razy
Cyfra %1: zaległa od %2 losowań
Super 6: wszystkie pozycje
Super 6: pozycja %1
Spiel 77: wszystkie pozycje
Spiel 77: pozycja %1
Wykres Super 6
Wykres Spiel 77
Pokaż poprzednie losowanie
Pokaż następne losowanie
O ile data końcowa przesuwa się w każdym kroku przebiegu
Przy zakładzie online możesz w ten sposób wybrać numer losu, który nigdy nie został wylosowany.
Więcej opcji w "Obliczenia=>Ogólne"
Okres: %1 do %2
Para od %1: wylosowano %2 razy
Trójka od %1: wylosowano %2 razy
Czwórka od %1: wylosowano %2 razy
Liczba %1: wylosowano %2 razy
Liczba %1: zaległa od %2 losowań
Suma liczb %1: %2 razy
Liczby pierwsze: %1 – liczba losowań: %2
Liczby nieparzyste: %1 – liczba losowań: %2
Liczby parzyste: %1 – liczba losowań: %2
Liczba %1: %2 razy w zakładach
Zapisano zakłady: %1
Plik nie jest plikiem zakładów (nie zawiera tekstu).
Zakład %1, liczba %2
Trafienia zakładu %1
Suma liczb zakładu %1
Edytuj zakład %1
Publiczne archiwum: wszystkie losowania w jednym zapytaniu z adresu archiwum; Serwer aktualizacji: jedno zapytanie na każdy dzień losowania
Liczba %1 występuje w tym zakładzie kilka razy: liczy się tylko raz, a zakład w takiej postaci nie może wygrać.
Wiersz nagłówka "%1" nie zawiera kolumny "%2" dokładnie raz (oczekiwano: date;n1;n2;n3;n4;n5;n6;sz i opcjonalnie zz).
Dane nie są ani w formacie JSON archiwum ({"data": [...]}), ani w jego formacie Tidy-JSON ([{"variable": ...}]), ani w formacie CSV z wierszem nagłówka date;n1;n2;n3;n4;n5;n6;sz.
%1: niezgodność z zapisanym losowaniem (zapisane: %2; archiwum: %3); zapisane losowanie pozostaje.
Rozmiar pliku: %1 B, więcej niż %2 losowań po %3 B (%4 B); plik losowań mieści najwyżej %5 losowań.
Rozmiar pliku: %1 B; plik losowań składa się z pełnych losowań po %2 B (oczekiwano: %3 lub %4 B). Ostatnie losowanie jest niekompletne.
Plik losowań zawiera już maksymalną dozwoloną liczbę losowań (%1); losowanie z dnia %2 nie zostało zapisane.
Odpowiedź dla %1 nie dotarła w całości (%2); nic z niej nie zostało zapisane.
Odpowiedź dla %1 zawiera różne losowania: %2; żadne z nich nie zostało zapisane.
Są wyświetlane tak, jak zostały zapisane; "quintora-cli draws --check" wypisuje je wszystkie.
Sprawdź adres archiwum (%1) i proxy na karcie "Opcje internetowe".
Sprawdź adres serwera aktualizacji (%1) i proxy na karcie "Opcje internetowe".
Usunąć losowanie z dnia %1 (%2) z bazy danych? Tej operacji nie można cofnąć.
Tekst zawiera znaki, których kodowanie szablonu (Windows-1252) nie obsługuje.
Data końcowa, do której wykres zlicza losowania
Liczby często losowane jako para sąsiednich liczb (np. 7 i 8) częściej trafiają do zakładów.
Liczby często losowane jako trójka kolejnych liczb (np. 7, 8, 9) częściej trafiają do zakładów.
Liczby często losowane jako czwórka kolejnych liczb (np. 7, 8, 9, 10) częściej trafiają do zakładów.
Preferuj najrzadsze ciągi zamiast najczęstszych.
Zakład może mieć co najwyżej tyle liczb wspólnych z już obliczonymi zakładami.
Zakład musi mieć co najmniej tyle liczb wspólnych z już obliczonymi zakładami.
Zakład może zawierać co najwyżej tyle liczb z tego losowania (0: żadnej).
Suma sześciu liczb każdego zakładu mieści się w tych granicach (od 21 do 279).
Liczby sąsiadujące z liczbami z ostatniego losowania (o jeden mniejsze i o jeden większe) częściej trafiają do zakładów.
Liczby od 1 do 12 nie trafiają do żadnego zakładu: wielu graczy obstawia daty urodzin, więc wygraną z tymi liczbami dzieli się z większą liczbą graczy.
Liczby od 1 do 31 (dni w dacie) rzadziej trafiają do zakładów.
Przy sprawdzaniu względem wcześniejszych losowań Zusatzzahl liczy się jako trafienie (tylko dla losowań sprzed 04.05.2013).
Granice dotyczą każdego wcześniejszego zakładu z osobna, nie tylko najbardziej podobnego.
Każdy zakład zawiera co najmniej tyle liczb pierwszych (2, 3, 5, 7, 11 …).
Każdy zakład zawiera co najmniej tyle liczb parzystych.
Każdy zakład zawiera co najmniej tyle liczb nieparzystych.
Każdy zakład zawiera dwie kolejne liczby (np. 7 i 8).
Żaden zakład nie zawiera trzech lub więcej kolejnych liczb (np. 7, 8, 9).
Do zakładów trafiają tylko liczby preferowane według reguł strony "Statystyka"; w przeciwnym razie każda liczba od 1 do 49 ma podstawową szansę.
Przed obliczeniem pokazuje liczby z ich wagami; można je tam zmienić.
Maksymalna liczba prób (w tysiącach), jakie wykonuje obliczenie, aby znaleźć zakłady spełniające wszystkie reguły.
Trafienia: ile liczb tego zakładu wylosowano w wyświetlanym losowaniu; "+ Z": do tego Zusatzzahl, "+ S": do tego Superzahl (ostatnia cyfra numeru losu); "GK": osiągnięty stopień wygranej.
Liczba, którą skrypt Click-Script otrzymuje jako parametr %1 (puste: 0).
Tekst, który skrypt Click-Script otrzymuje jako parametr TEXT1, np. nazwa użytkownika w portalu.
Tekst, który skrypt Click-Script otrzymuje jako parametr TEXT2, np. hasło w portalu (zapisane tak, że tylko Ty możesz je odczytać).
Słupki zaczynają się od %1, a nie od 0, aby były widoczne małe różnice; dokładna wartość każdego słupka jest w jego podpowiedzi.
Σ (suma liczb): jak często wystąpiła każda suma sześciu liczb wygrywających
Pary: jak często dwie kolejne liczby (np. 7 i 8) zostały wylosowane razem
Trójki: jak często trzy kolejne liczby (np. 7, 8, 9) zostały wylosowane razem
Czwórki: jak często cztery kolejne liczby (np. 7, 8, 9, 10) zostały wylosowane razem
Zaległe: od ilu losowań każda liczba nie została wylosowana
Superzahl: ile razy wylosowano każdą Superzahl (od 0 do 9)
Suma liczb: suma sześciu liczb tego zakładu
Suma sześciu liczb wygrywających wyświetlanego losowania
1 dzień
1 tydzień
1 miesiąc
1 rok
Odebrano %1 kB
"%1" nie jest prawidłowym numerem portu.
Błąd w danych z "%1": %2
Ustawienia nie zostały zapisane: %1
"%1" nie jest cyfrą od 0 do 9.
%1 z %2 prób, %3 na sekundę
Katalog nie istnieje.
Nie można utworzyć katalogu.
Nie można utworzyć pliku.
%1 %2 nie jest liczbą całkowitą od %3 do %4.
liczba wygrywająca
liczba Superzahl
liczba dodatkowa
(brak)
Dane dotyczące: %1
, %1 uzupełnionych
poniedziałek
wtorek
środa
czwartek
piątek
sobota
niedziela
%1 to %2: w tym dniu nie ma losowania.
(żadne zapisane losowanie nie zna Spiel 77 ani Super 6)
(sprawdzono do %1)
Superzahl (– jeśli nieznana)
Zostaw puste, jeśli cyfry są nieznane
%1: wpisz wszystkie %2 cyfry lub zostaw wszystkie puste (nieznane).
Dane dotyczące: %1
„%1” nie jest adresem internetowym (http: lub https:).
plik ustawień
Plik jest uszkodzony.
Ustawienia z „%1” nie zostały wczytane: %2 Obowiązują wartości domyślne.
Dotychczasowy plik ustawień pozostał bez zmian.
Spróbować ponownie? „Nie” zamyka bez zapisywania.
Ustawienia nie zostały zapisane
%1 (%2 %3 po %4, Glücksspirale 1×)
Zablokuj zakład
Odblokuj zakład
Glücksspirale losowana jest tylko w soboty: także przy obu dniach losowania kosztuje jeden raz 5,00 €.
Zaproponowano bez porównania z wylosowanymi liczbami.
Nigdy nie wylosowano jako Spiel 77 ani Super 6 %1
Sprawdzenie proponowanego numeru losu
"%1" nie jest datą.
typ
typy
