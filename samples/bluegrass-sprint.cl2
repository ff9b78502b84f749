A01V3      02Meet Results                  HANDMADE SAMPLE                                                                                                      
B11        Bluegrass Sprint Classic                                                  Lexington           KY40506     USA 0614202506152025   0        Y 000   N  
C11        KVBLU Bluegrass Barracudas                                                                                                                           
D01        Ashworth, Nora B            KV0NBA041212A   0412201213FF 1001 12 131406142025          1:05.10Y          1:04.32Y                                    
D3KV0NBA04121201                                                                                                                                                
G01            Ashworth, Nora B            KV0NBA0412121 2  50C   31.02 1:04.32                                                                                 
D01        Ashworth, Nora B            KV0NBA041212A   0412201213FF  502 12 131406142025            33.20Y            32.95Y                                    
D01        Beaumont, Lily              KV0LIB090513A   0905201312FF 1003 12 131406142025          1:19.80Y          1:20.04Y                                    
D3KV0LIB09051301                                                                                                                                                
G01            Beaumont, Lily              KV0LIB0905131 2  50C   38.11 1:19.80                                                                                 
D01        Beaumont, Lily              KV0LIB090513A   0905201312FF  501 12 131406142025            29.90Y                                                      
D01        Castellan, Eve M            KV0EMC121112A   1211201213FF  504 12 131406142025            31.40Y            30.77Y                                    
D3KV0EMC12111201                                                                                                                                                
D01        Castellan, Eve M            KV0EMC121112A   1211201213FF 2001 12 131406142025          2:25.60Y          2:22.18Y                                    
G01            Castellan, Eve M            KV0EMC1211121 4  50C   33.10 1:09.40 1:46.02 2:22.18                                                                 
D01        Delacroix, Jane             KV0JAD030312A   0303201213FF 1001 12 131406142025                            1:08.45Y                                    
D3KV0JAD03031201                                                                                                                                                
G01            Delacroix, Jane             KV0JAD0303121 2  50C   32.70 1:08.45                                                                                 
D01        Delacroix, Jane             KV0JAD030312A   0303201213FF 1005 12 131406142025                                 DQY                                    
E01        AKVBLU   F 2006 30 UN08  06142025                             1:58.40Y                                                                               
F01            KVBLU AAshworth, Nora B                           1                                                                                              
G01            Ashworth, Nora B            KV0NBA0412121 4  50C   29.61                                                                                         
F01            KVBLU ABeaumont, Lily                             2                                                                                              
G01            Beaumont, Lily              KV0LIB0905131 4  50C   58.90                                                                                         
F01            KVBLU ACastellan, Eve M                           3                                                                                              
G01            Castellan, Eve M            KV0EMC1211121 4  50C 1:28.75                                                                                         
F01            KVBLU ADelacroix, Jane                            4                                                                                              
G01            Delacroix, Jane             KV0JAD0303121 4  50C 1:58.40                                                                                         
C11        KVRIV River City Rays                                                                                                                                
D01        Eastwood, Tom               KV0TOE020211A           14MM 1002 12 131406142025          1:10.20Y          1:09.90Y                                    
D3KV0TOE02021101                                                                                                                                                
G01            Eastwood, Tom               KV0TOE0202111 2  50C   34.00 1:09.90                                                                                 
D01        Fairbanks, Sam J            KV0SJF070711A           13MM 1003 12 131406142025          1:18.00Y          1:17.45Y                                    
D3KV0SJF07071101                                                                                                                                                
G01            Fairbanks, Sam J            KV0SJF0707111 2  50C   37.10 1:17.45                                                                                 
D01        Gallagher, Ben              KV0BEG101011A           13MM 1004 12 131406142025          1:06.90Y          1:07.20Y                                    
D3KV0BEG10101101                                                                                                                                                
G01            Gallagher, Ben              KV0BEG1010111 2  50C   31.44 1:06.90                                                                                 
D01        Holloway, Max               KV0MAH050511A           14MM 5001 12 131406142025          6:01.33Y          5:55.12Y                                    
D3KV0MAH05051101                                                                                                                                                
G01            Holloway, Max               KV0MAH050511110  50C    33.1  1:09.2  1:45.3  2:21.4  2:57.5  3:33.6  4:09.7  4:45.8  5:21.9 5:55.12                 
E01        AKVRIV   M 4007 30 UN08  06142025                             4:20.10Y                                                                               
F01            KVRIV AEastwood, Tom                              1                                                                                              
G01            Eastwood, Tom               KV0TOE0202111 8  50C   31.90 1:05.22                                                                                 
F01            KVRIV AFairbanks, Sam J                           2                                                                                              
G01            Fairbanks, Sam J            KV0SJF0707111 8  50C                                                                                                 
F01            KVRIV AGallagher, Ben                             3                                                                                              
G01            Gallagher, Ben              KV0BEG1010111 8  50C                                                                                                 
F01            KVRIV AHolloway, Max                              4                                                                                              
G01            Holloway, Max               KV0MAH0505111 8  50C                                                                                                 
C11        KVHIL Hilltop Hurricanes                                                                                                                             
D01        Ingram, Zoe                 KV0ZOI111110A           15FF  501 12 131406142025                              27.88L                                    
D01        Jansen, Ola                 KV0OLJ010110A           15FF 1002 12 131406142025                            1:03.70L                                    
Z0102Sample results                                                                                                                                             
