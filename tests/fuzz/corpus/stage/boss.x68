* straight to the boss
*STA   3140
3150  12   0   0   0   0   0
*END
