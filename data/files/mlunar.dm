                        0   15   30   45   60   72   75   90  105  120  135  144  150  165  180
                      YES   NO  YES   NO  YES   NO   NO  YES   NO  YES   NO   NO  YES   NO  YES
                        1    2    1    2    1    2    2    1    2    1    2    2    1    2    1
                        5    1    4    1    3    1    1    2    1    3    1    1    4    1    2
   SU    1  YES    1    9    1    3    1    5    1    1    8    1    8    1    1    3    1    9
   MO    2  YES    1    9    1    3    1    5    1    1    8    1    8    1    1    3    1    9
   ME    3  YES    1    7    1    2    1    4    1    1    6    1    6    1    1    2    1    7
   VE    4  YES    1    7    1    2    1    4    1    1    6    1    6    1    1    2    1    7
   MA    5  YES    1    7    1    2    1    4    1    1    6    1    6    1    1    2    1    7
   JU    6  YES    1    6    1    2    1    3    1    1    5    1    5    1    1    2    1    6
   SA    7  YES    1    6    1    2    1    3    1    1    5    1    5    1    1    2    1    6
   UR    8  YES    1    5    1    1    1    3    1    1    4    1    4    1    1    1    1    5
   NE    9  YES    1    5    1    1    1    3    1    1    4    1    4    1    1    1    1    5
   PL   10  YES    1    5    1    1    1    3    1    1    4    1    4    1    1    1    1    5
   TN   11  YES    1    3    1    1    1    2    1    1    3    1    3    1    1    1    1    3
   TS   12   NO    1    3    1    1    1    2    1    1    3    1    3    1    1    1    1    3
   MN   13   NO    1    3    1    1    1    2    1    1    3    1    3    1    1    1    1    3
   MS   14   NO    1    3    1    1    1    2    1    1    3    1    3    1    1    1    1    3
   MC   15  YES    1    5    1    2    1    3    1    1    4    1    4    1    1    2    1    5
   AC   16  YES    1    5    1    2    1    3    1    1    4    1    4    1    1    2    1    5
                        0   15   30   45   60   72   75   90  105  120  135  144  150  165  180
                      YES   NO  YES   NO  YES   NO   NO  YES   NO  YES   NO   NO  YES   NO  YES
                        1    2    1    2    1    2    2    1    2    1    2    2    1    2    1
                        5    1    4    1    3    1    1    2    1    3    1    1    4    1    2
   SU    1  YES    1    9    1    3    1    5    1    1    8    1    8    1    1    3    1    9
   MO    2  YES    1    9    1    3    1    5    1    1    8    1    8    1    1    3    1    9
   ME    3  YES    1    7    1    2    1    4    1    1    6    1    6    1    1    2    1    7
   VE    4  YES    1    7    1    2    1    4    1    1    6    1    6    1    1    2    1    7
   MA    5  YES    1    7    1    2    1    4    1    1    6    1    6    1    1    2    1    7
   JU    6  YES    1    6    1    2    1    3    1    1    5    1    5    1    1    2    1    6
   SA    7  YES    1    6    1    2    1    3    1    1    5    1    5    1    1    2    1    6
   UR    8  YES    1    5    1    1    1    3    1    1    4    1    4    1    1    1    1    5
   NE    9  YES    1    5    1    1    1    3    1    1    4    1    4    1    1    1    1    5
   PL   10  YES    1    5    1    1    1    3    1    1    4    1    4    1    1    1    1    5
   TN   11  YES    1    3    1    1    1    2    1    1    3    1    3    1    1    1    1    3
   TS   12   NO    1    3    1    1    1    2    1    1    3    1    3    1    1    1    1    3
   MN   13   NO    1    3    1    1    1    2    1    1    3    1    3    1    1    1    1    3
   MS   14   NO    1    3    1    1    1    2    1    1    3    1    3    1    1    1    1    3
   MC   15  YES    1    5    1    2    1    3    1    1    4    1    4    1    1    2    1    5
   AC   16  YES    1    5    1    2    1    3    1    1    4    1    4    1    1    2    1    5
Orbs of the Moon's messages table (lines above; the reader stops at line
40): the points Sun to Ascendant with the Huber orbs of Huber.orb (same
source and values), in the short layout.
